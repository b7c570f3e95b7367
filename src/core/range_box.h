#pragma once

#include <limits>

#include "geomlib/bound_block.h"

// Turns a box inside out, so that the first point added to it sets both corners.
inline void KxInitEmptyRangeBox(ZmGePoint3d& minimum, ZmGePoint3d& maximum) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  minimum = {kLargest, kLargest, kLargest};
  maximum = {-kLargest, -kLargest, -kLargest};
}

// The smallest box along the axes that holds the transformed one. An empty box stays empty.
inline ZmGeBoundBlock3d KxTransformBox(ZmGeBoundBlock3d box, const ZmGeMatrix3d& transform) {
  return box.transformBy(transform);
}
