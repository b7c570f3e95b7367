/*
 * Gathers and checks the points of a new spline before the addition begins, so a bad list starts
 * nothing. The sketch is resolved first because each point is checked against it, and
 * BeginAddition comes last.
 */
#include "sketch/splines/spline_points.h"

#include <cstddef>

#include "apikit/argument_refusal.h"
#include "core/arguments/collections.h"
#include "sketch/base/entity_input.h"

namespace {

constexpr std::size_t kFewestPoints = 2;

}  // namespace

HRESULT KxBeginSplineAddition(CKxSketchBase& sketch, IDispatch* points, KxSketchAddition& add,
                              std::wstring_view argument) {
  using enum KxArgumentFault;
  KX_REQUIRE(points, KxRefuseArgument(E_INVALIDARG, argument, kNotGiven));
  KX_TRY(sketch.RequireInternalSketch(add.sketch));
  KX_TRY(KxForEachItem(points, [&](IUnknown* point) {
    // A failure here leaves the lambda, not the function, and becomes the result for this item.
    KX_TRY(KxGetPoint2dInput(point, add.points.emplace_back(), argument));
    return KxRequireEntityOf(*add.sketch, add.points.back().point, argument);
  }));
  KX_REQUIRE(add.points.size() >= kFewestPoints,
             KxRefuseArgument(E_INVALIDARG, argument, add.points.empty() ? kEmpty : kOutOfRange,
                              L"two points or more"));
  return sketch.BeginAddition({}, add);
}
