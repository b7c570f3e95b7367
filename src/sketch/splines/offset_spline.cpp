/*
 * Finds the spline that an offset curve follows, and turns the curve into a spline of its own. The
 * conversion yields a spline node through an out-parameter, and that node, not the offset curve,
 * is what the client gets.
 */
#include "sketch/splines/offset_spline.h"

#include "sketchsvc/spline_operations.h"

HRESULT CKxSketchOffsetSpline::get_ParentSpline(SketchSpline** result) {
  const auto parentSpline = [](const RDxIOffsetCurve2& curve) {
    return RDxISpline2(curve.GetParentCurveSOG());
  };
  return GetRelative<RDxIOffsetCurve2>(parentSpline, result);
}

HRESULT CKxSketchOffsetSpline::ConvertToSpline(SketchSpline** result) {
  KX_CLEAR_OUT(result);
  RDxOffsetCurve2* curve = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(BeginEdit(curve, service));
  RDxSpline2* spline = nullptr;
  KX_TRY(service->Splines().ConvertOffsetCurveToSpline(*curve, spline));
  return GetSiblingObject(spline, KX_IID_AND_OUT(result));
}
