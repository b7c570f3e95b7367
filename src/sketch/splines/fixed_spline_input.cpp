#include "sketch/splines/fixed_spline_input.h"

#include "core/arguments/variants.h"
#include "core/transient.h"
#include "idl/sketch/points.h"
#include "sketch/base/entity_input.h"

namespace {

HRESULT ReadOptionalEnd(const VARIANT& value, KxPoint2dInput& input) {
  if (KxIsMissing(value)) {
    return S_OK;
  }
  CComPtr<SketchPoint> point;
  KX_TRY(KxReadRequired(value, point));
  return KxGetPoint2dInput(point, input);
}

}  // namespace

HRESULT KxGetFixedSplineInput(IDispatch* curve, const VARIANT& startPoint, const VARIANT& endPoint,
                              KxFixedSplineInput& input) {
  KX_REQUIRE(curve, E_INVALIDARG);
  KX_TRY(ReadOptionalEnd(startPoint, input.start));
  KX_TRY(ReadOptionalEnd(endPoint, input.end));
  return KxReadTransient(curve, input.shape);
}
