/*
 * Reads what a fixed spline is made of, a transient curve and up to two end points, and separately
 * checks that the ends belong to a given sketch. The two steps are apart because callers get hold
 * of the sketch only after the input is read.
 */
#include "sketch/splines/fixed_spline_input.h"

#include "apikit/argument_refusal.h"
#include "core/arguments/variants.h"
#include "core/explained_refusal.h"
#include "core/transient.h"
#include "idl/sketch/points.h"
#include "sketch/base/entity_input.h"

namespace {

HRESULT ReadOptionalEnd(const VARIANT& value, KxPoint2dInput& input, std::wstring_view argument) {
  if (KxIsMissing(value)) {
    // The input stays as the caller made it, and in that state it still goes through
    // KxRequireEndsOf later.
    return S_OK;
  }
  CComPtr<SketchPoint> point;
  KX_TRY(KxExplainRefusal(KxReadRequired(value, point), argument, KxArgumentFault::kWrongKind,
                          L"a sketch point"));
  return KxGetPoint2dInput(point, input, argument);
}

}  // namespace

HRESULT KxGetFixedSplineInput(IDispatch* curve, const VARIANT& startPoint, const VARIANT& endPoint,
                              KxFixedSplineInput& input) {
  KX_TRY(KxRequireGiven({{curve, L"curve"}}));
  KX_TRY(ReadOptionalEnd(startPoint, input.start, L"startPoint"));
  KX_TRY(ReadOptionalEnd(endPoint, input.end, L"endPoint"));
  return KxExplainTransientRead(curve, KxReadTransient(curve, input.shape), L"curve");
}

HRESULT KxRequireEndsOf(const RDxPlanarSketch& sketch, const KxFixedSplineInput& input) {
  KX_TRY(KxRequireEntityOf(sketch, input.start.point, L"startPoint"));
  return KxRequireEntityOf(sketch, input.end.point, L"endPoint");
}
