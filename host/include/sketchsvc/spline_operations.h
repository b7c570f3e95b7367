#pragma once

#include <vector>

#include "dsgmodel/sketch/sketch.h"
#include "sketchsvc/point_input.h"

// The shape of a fixed spline. A point that is named for an end is drawn to that end.
struct KxFixedSplineInput {
  ZmGeNurbCurve2d shape;
  KxPoint2dInput start;
  KxPoint2dInput end;
};

// Adds and edits splines and their handles. A shape that would be degenerate or not finite is
// refused with E_INVALIDARG; a projected or derived spline, or one of the wrong kind, with E_FAIL.
class IKxSketchSplineOperations {
 public:
  using FitMethod = RDxSpline2::FITMETHOD;

  virtual ~IKxSketchSplineOperations() = default;

  // With FitMethod::kControlPolygon the points are control points, joined by a polygon of lines.
  virtual HRESULT AddSpline(RDxPlanarSketch& sketch, const std::vector<KxPoint2dInput>& fitPoints,
                            FitMethod method, bool construction, RDxSpline2*& spline) = 0;

  // `position` counts the fit points before the new one; below 0 there are none.
  virtual HRESULT InsertFitPoint(RDxSpline2& spline, const KxPoint2dInput& input, LONG position,
                                 RDxPoint2*& point) = 0;

  // It takes three fit points to close a spline.
  virtual HRESULT TogglePeriodic(RDxSpline2& spline) = 0;
  virtual HRESULT SetFitMethod(RDxSpline2& spline, FitMethod method) = 0;
  virtual HRESULT SetTension(RDxSpline2& spline, LONG tension) = 0;

  // Deletes the handle of the fit point, or gives it one that leaves the shape as it is.
  virtual HRESULT ToggleHandle(RDxSpline2& spline, RDxPoint2& fitPoint) = 0;
  virtual HRESULT SetHandleTangent(RDxHandle2& handle, const ZmGeVector2d& tangent) = 0;
  virtual HRESULT SetHandleWeight(RDxHandle2& handle, double weight) = 0;

  virtual HRESULT AddFixedSpline(RDxPlanarSketch& sketch, const KxFixedSplineInput& input,
                                 RDxSpline2*& spline) = 0;
  virtual HRESULT ReplaceFixedSplineGeometry(RDxSpline2& spline,
                                             const KxFixedSplineInput& input) = 0;

  // Both fit a spline through points taken from the curve, on the same ends. A fixed spline
  // becomes that spline; an offset curve is replaced by it.
  virtual HRESULT ConvertFixedSplineToSpline(RDxSpline2& spline) = 0;
  virtual HRESULT ConvertOffsetCurveToSpline(RDxOffsetCurve2& curve, RDxSpline2*& spline) = 0;

  // A spline on control points gains one at the parameter, which must lie after the start and no
  // later than the end (E_INVALIDARG); the shape stays, and neighbouring control points move.
  virtual HRESULT InsertControlPoint(RDxSpline2& spline, double param) = 0;
  // The same spline becomes one through fit points along its shape. Its control polygon goes,
  // and with it the control points that only the spline and the polygon stood on.
  virtual HRESULT ConvertControlPointSpline(RDxSpline2& spline) = 0;
};
