/*
 * Declares the class that carries out the sketch spline operations; it holds no data, so each call
 * works only on the objects passed to it.
 */
#pragma once

#include "sketchsvc/spline_operations.h"

// Fit-point, control-point, fixed and offset splines, and spline handles.
class KxSketchSplineEditor final : public IKxSketchSplineOperations {
 public:
  HRESULT AddSpline(RDxPlanarSketch& sketch, const std::vector<KxPoint2dInput>& fitPoints,
                    FitMethod method, bool construction, RDxSpline2*& spline) override;
  // A position outside the list is clamped to its ends, and `point` receives the point that was
  // put in.
  HRESULT InsertFitPoint(RDxSpline2& spline, const KxPoint2dInput& input, LONG position,
                         RDxPoint2*& point) override;
  HRESULT TogglePeriodic(RDxSpline2& spline) override;
  HRESULT SetFitMethod(RDxSpline2& spline, FitMethod method) override;
  HRESULT SetTension(RDxSpline2& spline, LONG tension) override;
  HRESULT ToggleHandle(RDxSpline2& spline, RDxPoint2& fitPoint) override;
  // Turns the handle and keeps its length; the length of `tangent` has no effect.
  HRESULT SetHandleTangent(RDxHandle2& handle, const ZmGeVector2d& tangent) override;
  HRESULT SetHandleWeight(RDxHandle2& handle, double weight) override;

  HRESULT AddFixedSpline(RDxPlanarSketch& sketch, const KxFixedSplineInput& input,
                         RDxSpline2*& spline) override;
  HRESULT ReplaceFixedSplineGeometry(RDxSpline2& spline, const KxFixedSplineInput& input) override;
  HRESULT ConvertFixedSplineToSpline(RDxSpline2& spline) override;
  // Deletes `curve` once `spline` has taken over its look, so callers go on with `spline`.
  HRESULT ConvertOffsetCurveToSpline(RDxOffsetCurve2& curve, RDxSpline2*& spline) override;
  // `param` must lie above the lower end of the curve's interval and not beyond the upper.
  HRESULT InsertControlPoint(RDxSpline2& spline, double param) override;
  HRESULT ConvertControlPointSpline(RDxSpline2& spline) override;
};
