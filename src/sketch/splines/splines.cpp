#include "sketch/splines/splines.h"

#include <cstddef>

#include "core/arguments/collections.h"
#include "sketch/base/entity_input.h"
#include "sketch/splines/fit_method.h"
#include "sketchsvc/spline_operations.h"

namespace {

constexpr std::size_t kFewestFitPoints = 2;

}  // namespace

HRESULT CKxSketchSplines::Add(IDispatch* fitPoints, SketchSpline** result) {
  return AddWithFitMethod(fitPoints, kChordLengthFitMethod, result);
}

HRESULT CKxSketchSplines::AddWithFitMethod(IDispatch* fitPoints, FitMethodEnum method,
                                           SketchSpline** result) {
  return AddSpline(fitPoints, method, /*construction=*/false, result);
}

HRESULT CKxSketchSplines::AddWithFitMethodFlagged(IDispatch* fitPoints, FitMethodEnum method,
                                                  SketchSpline** result) {
  return AddSpline(fitPoints, method, /*construction=*/true, result);
}

HRESULT CKxSketchSplines::PrepareFitPoints(IDispatch* fitPoints, KxSketchAddition& add) {
  KX_REQUIRE(fitPoints, E_INVALIDARG);
  KX_TRY(GetOwnerSketch().RequireInternalSketch(add.sketch));
  KX_TRY(KxForEachItem(fitPoints, [&](IUnknown* point) {
    return KxGetPoint2dInput(point, add.points.emplace_back());
  }));
  KX_REQUIRE(add.points.size() >= kFewestFitPoints, E_INVALIDARG);
  return BeginAddition({}, add);
}

HRESULT CKxSketchSplines::AddSpline(IDispatch* fitPoints, FitMethodEnum method, bool construction,
                                    SketchSpline** result) {
  KX_CLEAR_OUT(result);
  KxSketchAddition add;
  RDxSpline2::FITMETHOD fit{};
  KX_TRY(PrepareFitPoints(fitPoints, add));
  KX_TRY(KxToHostFitMethod(method, fit));

  RDxSpline2* spline = nullptr;
  KX_TRY(add.service->Splines().AddSpline(*add.sketch, add.points, fit, construction, spline));
  return WrapItem(spline, result);
}
