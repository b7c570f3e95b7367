#pragma once

#include <vector>

#include "geomlib/curve.h"

// A point that two curves share, with its parameter on each.
struct ZmGeCrossing {
  ZmGePoint2d point;
  double firstParam = 0;
  double secondParam = 0;
};

// Where two curves cross, touch or end on one another, in order along the first. A stretch that
// they share is reported by its ends.
KX_HOST_API std::vector<ZmGeCrossing> ZmGeFindCrossings(
    const ZmGeCurve2d& first, const ZmGeCurve2d& second,
    const ZmGeTol& tolerance = ZmGeContext::gTol);
