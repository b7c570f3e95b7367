#pragma once

#include "paramcore/units/unit_system.h"

#include <optional>

#include "annosvc/dimension_service.h"
#include "idl/annotations/gdt/model_dimensions.h"

class CCalvoraPvtFactory;
class CKxTransientAngularModelDimensionDefinition;
class CKxTransientDiameterModelDimensionDefinition;
class CKxTransientLinearModelDimensionDefinition;
class CKxTransientModelDimensionDefinitionBase;
class CKxTransientRadiusModelDimensionDefinition;

namespace Kx3daUtil {

// The host's frame of a client's inspection shape; nothing for a code of no shape. Both
// definitions take a shape by this one check.
std::optional<int> InspectionFrameOf(LONG shape);

// What every kind of dimension's definition in memory gives the record that the host writes:
// the plane, the text (without the value's tag when the value is hidden), the box values with
// the pending tolerance, its texts read as expressions of the measure, and where the text stands.
HRESULT CopyDimensionSettings(CKxTransientModelDimensionDefinitionBase& values, RDxUnitKind measure,
                              KxDimensionRecord& record);
// The same, then what a linear one holds of its own: its type, arrowheads, extension lines and
// anchors. E_INVALIDARG for an arc length, which a linear dimension does not measure here.
HRESULT CopyLinearDimensionSettings(CKxTransientLinearModelDimensionDefinition& values,
                                    KxDimensionRecord& record);
// The same for an angle: up to three anchors, a third one without a second too, its arrowheads,
// extension lines, opposite angle and quadrant.
HRESULT CopyAngularDimensionSettings(CKxTransientAngularModelDimensionDefinition& values,
                                     KxDimensionRecord& record);
// The same for a diameter, whose one arrowhead type serves both ends, and a radius, which has one
// and may be jogged: the anchor, the leader's start, where the text stands when no client placed
// it, arrowheads inside and the leader from the centre.
HRESULT CopyDiameterDimensionSettings(CKxTransientDiameterModelDimensionDefinition& values,
                                      KxDimensionRecord& record);
HRESULT CopyRadiusDimensionSettings(CKxTransientRadiusModelDimensionDefinition& values,
                                    KxDimensionRecord& record);

// Make a dimension of the kind from a definition, read as one in memory, or make the given one
// again in place; E_FAIL for anchors that the host cannot measure, and E_INVALIDARG for a
// definition of another kind.
HRESULT BuildLinearDimension(CCalvoraPvtFactory& factory,
                             LinearModelDimensionDefinition* definition,
                             DUx3DDimension*& dimension);
HRESULT BuildAngularDimension(CCalvoraPvtFactory& factory,
                              AngularModelDimensionDefinition* definition,
                              DUx3DDimension*& dimension);
HRESULT BuildDiameterDimension(CCalvoraPvtFactory& factory,
                               DiameterModelDimensionDefinition* definition,
                               DUx3DDimension*& dimension);
HRESULT BuildRadiusDimension(CCalvoraPvtFactory& factory,
                             RadiusModelDimensionDefinition* definition,
                             DUx3DDimension*& dimension);

// Adds the intent's geometry as one more anchor of a made dimension, as its kind takes it; E_FAIL
// for a null factory, intent or dimension, or an anchor that leaves it unmeasurable.
HRESULT AddDimensionAnchor(CCalvoraPvtFactory* factory, DUx3DDimension* dimension,
                           GeometryIntent* intent);

}  // namespace Kx3daUtil
