#pragma once

#include "dsgmodel/sketch/constraint_kind.h"
#include "idl/sketch/relations/codes.h"

// The kind of dimension that measures between two points in one orientation.
struct KxDistanceOrientation {
  DistanceOrientationEnum orientation;
  RDxConstraintKind2 kind;
};

inline constexpr KxDistanceOrientation kDistanceOrientations[] = {
    {kAlongSketchX, RDxConstraintKind2::kHorizontalDistance},
    {kAlongSketchY, RDxConstraintKind2::kVerticalDistance},
    {kPointToPoint, RDxConstraintKind2::kDistance},
};
