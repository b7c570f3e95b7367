/*
 * Adds a fixed spline from a transient curve: the input is read before the addition begins, and
 * the ends are checked after that, since BeginAddition supplies the sketch they must belong to.
 */
#include "sketch/splines/fixed_splines.h"

#include "sketch/splines/fixed_spline_input.h"

HRESULT CKxSketchFixedSplines::Add(IDispatch* curve, VARIANT startPoint, VARIANT endPoint,
                                   SketchFixedSpline** result) {
  KX_CLEAR_OUT(result);
  KxFixedSplineInput input;
  KX_TRY(KxGetFixedSplineInput(curve, startPoint, endPoint, input));
  KxSketchAddition add;
  KX_TRY(BeginAddition({}, add));
  KX_TRY(KxRequireEndsOf(*add.sketch, input));

  RDxSpline2* spline = nullptr;
  KX_TRY(add.service->Splines().AddFixedSpline(*add.sketch, input, spline));
  return WrapItem(spline, result);
}
