#pragma once

#include "geomlib/point.h"
#include "platform/com.h"

struct GeometryIntent;

namespace Kx3daUtil {

// The kinds of annotation as the builders tell them to the host.
enum Kx3daAnnotationKind : LONG {
  kLinearDimensionKind = 1,
  kAngularDimensionKind = 2,
  kRadiusDimensionKind = 3,
  kDiameterDimensionKind = 4,
  kDatumIdentifierKind = 6,
  kLeaderNoteKind = 7,
  kSurfaceTextureKind = 8,
  kHoleNoteKind = 10,
  kThreadNoteKind = 11,
  kGeneralNoteKind = 12,
  kFeatureControlFrameKind = 13,
  kDatumTargetKind = 14,
  kWeldingSymbolKind = 15,
};

// The side of another annotation's frame that a client's point code names
// (`DUx3daAnnotationRecipe::EPositionOnAnno`): the annotation's own point for a code of no point of
// its frame. E_FAIL for anything but an integer.
HRESULT ToPositionOnAnnotation(LONG& position, VARIANT& intent);

// Where an annotation of the kind is anchored on the intent's geometry, in the space of the
// geometry's own part: the point that the intent gives or names, else the centre of a circular
// or elliptical edge for a linear or angular dimension, the middle of an edge or sketch curve, a
// point inside a planar face, a vertex, a work point, the root of a work axis, the origin of a
// work plane, a sketch point. `position` is the point code on an annotation, 0 on the model.
HRESULT ComputeAnchorPoint(GeometryIntent* intent, ZmGePoint3d& point, LONG& position, LONG kind);

}  // namespace Kx3daUtil
