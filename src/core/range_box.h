#pragma once

#include <limits>

#include "geomlib/point.h"

// Turns a box inside out, so that the first point added to it sets both corners.
inline void KxInitEmptyRangeBox(ZmGePoint3d& minimum, ZmGePoint3d& maximum) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  minimum = {kLargest, kLargest, kLargest};
  maximum = {-kLargest, -kLargest, -kLargest};
}
