#pragma once

#include "annosvc/dimension_service.h"
#include "idl/annotations/gdt/model_dimensions.h"

class CCalvoraPvtFactory;
class CKxTransientLinearModelDimensionDefinition;
class CKxTransientModelDimensionDefinitionBase;

namespace Kx3daUtil {

// What every kind of dimension's definition in memory gives the record that the host writes:
// the plane, the text, the box values with the pending tolerance, and where the text stands.
HRESULT CopyDimensionSettings(CKxTransientModelDimensionDefinitionBase& values,
                              KxDimensionRecord& record);
// The same, then what a linear one holds of its own: its type, arrowheads, extension lines and
// anchors. E_INVALIDARG for an arc length, which a linear dimension does not measure here.
HRESULT CopyLinearDimensionSettings(CKxTransientLinearModelDimensionDefinition& values,
                                    KxDimensionRecord& record);

// Makes a linear dimension from a definition, read as one in memory, or makes the given one again
// in place; E_FAIL for anchors that the host cannot measure, and E_INVALIDARG for a definition
// of another kind.
HRESULT BuildLinearDimension(CCalvoraPvtFactory& factory,
                             LinearModelDimensionDefinition* definition,
                             DUx3DDimension*& dimension);

}  // namespace Kx3daUtil
