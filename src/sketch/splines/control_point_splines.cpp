/*
 * Makes a spline whose given points form its control polygon: the shared point reader checks the
 * points and starts the addition, the spline service builds the curve, and the new node is wrapped
 * for the client.
 */
#include "sketch/splines/control_point_splines.h"

#include "sketch/splines/spline_points.h"
#include "sketchsvc/spline_operations.h"

HRESULT CKxSketchControlPointSplines::Add(IDispatch* points, SketchControlPointSpline** result) {
  KX_CLEAR_OUT(result);
  KxSketchAddition add;
  KX_TRY(KxBeginSplineAddition(GetOwnerSketch(), points, add, L"points"));
  RDxSpline2* spline = nullptr;
  KX_TRY(add.service->Splines().AddSpline(*add.sketch, add.points,
                                          RDxSpline2::FITMETHOD::kControlPolygon,
                                          /*construction=*/false, spline));
  return WrapItem(spline, result);
}
