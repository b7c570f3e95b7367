/*
 * Checks that a spline surface's degrees, pole grid, knots and weights fit together, and
 * transforms it. The shape is checked before the knots, whose expected number follows from it.
 */
#include "geomlibx/nurb_surface.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "geomlib/matrix.h"

namespace {

bool AreKnots(const std::vector<double>& knots, int poles, int degree) {
  // A direction with 4 poles and degree 3 needs 8 knots. Testing the number first keeps front and
  // back off an empty list.
  return std::ssize(knots) == poles + degree + 1 &&
         std::ranges::all_of(knots, [](double knot) { return std::isfinite(knot); }) &&
         std::ranges::is_sorted(knots) && knots.front() < knots.back();
}

}  // namespace

bool ZmGeNurbSurface::isValid() const {
  const ZmGeNurbSurfaceDefinition& data = data_;
  const bool shaped = data.degreeU >= 1 && data.degreeV >= 1 && data.poleCountU > data.degreeU &&
                      data.poleCountV > data.degreeV &&
                      std::ssize(data.poles) == data.poleCountU * data.poleCountV;
  if (!shaped || !AreKnots(data.knotsU, data.poleCountU, data.degreeU) ||
      !AreKnots(data.knotsV, data.poleCountV, data.degreeV)) {
    return false;
  }
  const bool weighed =
      data.weights.empty() ||
      (data.weights.size() == data.poles.size() &&
       std::ranges::all_of(data.weights, [](double w) { return std::isfinite(w) && w > 0; }));
  return weighed &&
         std::ranges::all_of(data.poles, [](const ZmGePoint3d& pole) { return pole.isFinite(); });
}

void ZmGeNurbSurface::transformBy(const ZmGeMatrix3d& matrix) {
  // Knots and weights stay, since an affine map of the poles maps the whole surface.
  for (ZmGePoint3d& pole : data_.poles) {
    pole = matrix * pole;
  }
}
