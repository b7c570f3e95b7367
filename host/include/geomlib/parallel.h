#pragma once

#include <memory>
#include <vector>

#include "geomlib/curve.h"

// The unit vector that points to the right of a curve.
inline ZmGeVector2d ZmGeRightOf(const ZmGeCurve2d& curve, double param) {
  return -curve.derivativeAt(param).perpendicular().normalized();
}

// The curve that runs at a distance to the right of another, or for a negative one to its left:
// exact for a segment or a circular arc, otherwise a spline through samples. Null where it would
// shrink to nothing or fold over.
KX_HOST_API std::unique_ptr<ZmGeCurve2d> ZmGeParallelTo(const ZmGeCurve2d& curve, double distance);

// A piece of the parallel of a chain.
struct ZmGeParallelPiece {
  std::unique_ptr<ZmGeCurve2d> shape;
  std::size_t source;  // The curve of the chain beside which, or round whose end, it runs.
};

// The same for curves that run end to start. At a corner the parallels are drawn out or cut back
// until they meet, or else joined by an arc. Empty where one of them would vanish.
KX_HOST_API std::vector<ZmGeParallelPiece> ZmGeParallelTo(
    const std::vector<std::unique_ptr<ZmGeCurve2d>>& chain, double distance);
