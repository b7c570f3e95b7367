#pragma once

#include <cmath>

#include "geomlib/angle.h"

// Whether an arc can turn so far, either way: more than nothing and less than a full turn.
inline bool KxIsArcSweep(double angle) {
  return std::abs(angle) > 0 && std::abs(angle) < kTwoPi;
}
