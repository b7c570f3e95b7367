/*
 * Creates fit-point splines: the public variants differ in fit method and construction flag, and
 * all end in AddSpline, which reads the points, translates the method and has the service build
 * the curve.
 */
#include "sketch/splines/splines.h"

#include "sketch/splines/fit_method.h"
#include "sketch/splines/spline_points.h"
#include "sketchsvc/spline_operations.h"

HRESULT CKxSketchSplines::Add(IDispatch* fitPoints, SketchSpline** result) {
  // Without a stated method, chord length is used.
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

HRESULT CKxSketchSplines::AddSpline(IDispatch* fitPoints, FitMethodEnum method, bool construction,
                                    SketchSpline** result) {
  KX_CLEAR_OUT(result);
  KxSketchAddition add;
  RDxSpline2::FITMETHOD fit{};
  KX_TRY(KxBeginSplineAddition(GetOwnerSketch(), fitPoints, add, L"fitPoints"));
  // The method is translated after the points are accepted, so when both are wrong, the points are
  // what the client hears about.
  KX_TRY(KxToHostFitMethod(method, fit, L"method"));

  RDxSpline2* spline = nullptr;
  KX_TRY(add.service->Splines().AddSpline(*add.sketch, add.points, fit, construction, spline));
  return WrapItem(spline, result);
}
