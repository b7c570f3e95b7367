#pragma once

#include "idl/sketch3d/splines_serve.h"
#include "sketch3d/entities/spline_geometry.h"

class RDxSpline3;
struct RDxControlPolygon3;

// A spline of a 3D sketch that its control polygon shapes: points of the sketch, in order, with
// a construction line along each side.
class CKxSketchControlPointSpline3D final
    : public KxSplineGeometry3D<SketchControlPointSpline3D, SketchControlPointSpline3DProxy,
                                kSketchControlPointSpline3DObject> {
 public:
  using KxSplineGeometry3D::KxSplineGeometry3D;

  static constexpr KxItemRules kItemRules = {};
  static bool Lists(const RDxGeometry3& geometry);

  HRESULT get_ControlPoint(LONG index, SketchPoint3D** result) override;
  HRESULT get_ControlPointCount(LONG* value) override;
  HRESULT get_ControlLine(LONG index, SketchLine3D** result) override;
  HRESULT ConvertToSpline(SketchSpline3D** result) override;
  HRESULT ApplyAtParameter(double parameter) override;

 private:
  // E_FAIL while the curve is gone or is no spline through points.
  HRESULT GetSpline(RDxSpline3*& spline) const;
  // E_INVALIDARG for a spline that is on no control polygon, as a converted one.
  HRESULT GetPolygon(RDxControlPolygon3& polygon) const;
  template <class Result, class Member>
  HRESULT GetPolygonMember(const Member& members, LONG index, Result** result);
};
