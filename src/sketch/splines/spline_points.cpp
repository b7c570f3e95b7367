#include "sketch/splines/spline_points.h"

#include <cstddef>

#include "core/arguments/collections.h"
#include "sketch/base/entity_input.h"

namespace {

constexpr std::size_t kFewestPoints = 2;

}  // namespace

HRESULT KxBeginSplineAddition(CKxSketchBase& sketch, IDispatch* points, KxSketchAddition& add) {
  KX_REQUIRE(points, E_INVALIDARG);
  KX_TRY(sketch.RequireInternalSketch(add.sketch));
  KX_TRY(KxForEachItem(points, [&](IUnknown* point) {
    return KxGetPoint2dInput(point, add.points.emplace_back());
  }));
  KX_REQUIRE(add.points.size() >= kFewestPoints, E_INVALIDARG);
  return sketch.BeginAddition({}, add);
}
