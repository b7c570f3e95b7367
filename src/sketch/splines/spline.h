#pragma once

#include "sketch/splines/spline_curve.h"

// A spline through fit points, or a projected one, which has none and refuses all that needs them.
class CKxSketchSpline final
    : public CKxSketchSplineCurve<SketchSpline, SketchSplineProxy, kSketchSplineObject> {
 public:
  using CKxSketchCurve::CKxSketchCurve;

  HRESULT get_FitPointCount(LONG* value) override;
  HRESULT get_FitPoint(LONG index, SketchPoint** result) override;
  HRESULT InsertFitPoint(IDispatch* point, LONG index, VARIANT_BOOL before,
                         SketchPoint** result) override;
  HRESULT put_Closed(VARIANT_BOOL value) override;
  HRESULT get_FitMethod(FitMethodEnum* value) override;
  HRESULT put_FitMethod(FitMethodEnum value) override;
  HRESULT get_Tension(LONG* value) override;
  HRESULT put_Tension(LONG value) override;
  HRESULT GetHandleActive(SketchPoint* fitPoint, VARIANT_BOOL* value) override;
  HRESULT SetHandleActive(SketchPoint* fitPoint, VARIANT_BOOL active) override;
  HRESULT GetHandle(SketchPoint* fitPoint, SketchSplineHandle** result) override;

 private:
  // A fit point, and the handle that it may have.
  struct HandleSite {
    RDxSpline2* spline = nullptr;
    RDxPoint2* point = nullptr;
    RDxHandle2* handle = nullptr;
  };

  HRESULT FindHandleSite(SketchPoint* fitPoint, HandleSite& site) const;
};
