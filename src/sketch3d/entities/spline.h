#pragma once

#include "idl/sketch3d/splines_serve.h"
#include "sketch3d/entities/spline_geometry.h"

class RDxRefSpline3;
class RDxSpline3;

// A spline of a 3D sketch: one through fit points, or a reference spline that the host computes
// from other geometry. Fit points, fit method, tension, handles and tangent scales belong to the
// first kind only.
class CKxSketchSpline3D final
    : public KxSplineGeometry3D<SketchSpline3D, SketchSpline3DProxy, kSketchSpline3DObject> {
 public:
  using KxSplineGeometry3D::KxSplineGeometry3D;

  static constexpr KxItemRules kItemRules = {};
  static bool Lists(const RDxGeometry3& geometry);

  HRESULT put_Geometry(BSplineCurve3d* value) override;
  HRESULT put_Closed(VARIANT_BOOL value) override;
  HRESULT AddFitPoint(IUnknown* point, LONG index, VARIANT_BOOL flag,
                      SketchPoint3D** result) override;
  HRESULT SplitAtFitPoint(VARIANT fitPoint, SketchSpline3D** result) override;
  HRESULT get_FitMethod(FitMethodEnum* value) override;
  HRESULT put_FitMethod(FitMethodEnum value) override;
  HRESULT get_FitPointCount(LONG* value) override;
  HRESULT get_FitPoint(LONG index, SketchPoint3D** result) override;
  HRESULT DeleteFitPoint(VARIANT fitPoint) override;
  HRESULT get_EndTangentScale(Parameter** result) override;
  HRESULT get_StartTangentScale(Parameter** result) override;
  HRESULT get_Tension(LONG* value) override;
  HRESULT put_Tension(LONG value) override;
  HRESULT HasHandle(IUnknown* fitPoint, VARIANT_BOOL* result) override;
  HRESULT SetHandle(IUnknown* fitPoint, VARIANT_BOOL on) override;
  HRESULT GetHandle(IUnknown* fitPoint, SketchSplineHandle3D** result) override;

 private:
  // E_FAIL for geometry that is neither kind of spline; one of the two is set.
  HRESULT CastCurve(RDxSpline3*& spline, RDxRefSpline3*& reference) const;
  // E_FAIL also for a reference spline.
  HRESULT GetFitSpline(RDxSpline3*& spline) const;
  // A fit point given as a 3D sketch point or by its position counted from 1.
  HRESULT ReadFitPoint(const VARIANT& fitPoint, RDxSpline3& spline, RDxPoint3*& point);
  // The start the three handle members share: the spline and the fit point.
  HRESULT GetHandleSite(IUnknown* fitPoint, RDxSpline3*& spline, RDxPoint3*& point) const;
  HRESULT GetTangentScale(bool atEnd, Parameter** result);
};
