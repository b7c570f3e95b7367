/*
 * Declares the client object for an offset curve, which can name its parent and be converted into
 * a plain spline.
 */
#pragma once

#include "sketch/splines/spline_curve.h"

// A curve that runs beside a spline.
class CKxSketchOffsetSpline final
    : public CKxSketchSplineCurve<SketchOffsetSpline, SketchOffsetSplineProxy,
                                  kSketchOffsetSplineObject> {
 public:
  using CKxSketchCurve::CKxSketchCurve;

  HRESULT get_ParentSpline(SketchSpline** result) override;
  HRESULT ConvertToSpline(SketchSpline** result) override;
};
