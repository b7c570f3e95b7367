#pragma once

#include "sketch/splines/spline_curve.h"

// A spline that is given by its poles and knots.
class CKxSketchFixedSpline final
    : public CKxSketchSplineCurve<SketchFixedSpline, SketchFixedSplineProxy,
                                  kSketchFixedSplineObject> {
 public:
  using CKxSketchCurve::CKxSketchCurve;

  HRESULT ReplaceGeometry(IDispatch* curve, VARIANT startPoint, VARIANT endPoint) override;
  HRESULT ConvertToSpline(SketchSpline** result) override;
};
