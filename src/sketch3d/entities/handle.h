#pragma once

#include "idl/sketch3d/splines_serve.h"
#include "sketch3d/entities/line.h"

// The tangent line that a 3D spline shows at one of its fit points. The sketch's lines keep its
// object, but do not list it.
class CKxSketchSplineHandle3D final
    : public CKxSketchLine3DT<SketchSplineHandle3D, SketchSplineHandle3DProxy,
                              kSketchSplineHandle3DObject> {
 public:
  using CKxSketchLine3DT::CKxSketchLine3DT;

  static constexpr KxItemRules kItemRules = {};
  static bool Lists(const RDxGeometry3& geometry);

  HRESULT get_Spline(SketchSpline3D** result) override;
  HRESULT get_TangentPoint(SketchPoint3D** result) override;
  HRESULT get_TangentVector(UnitVector** result) override;
  HRESULT put_TangentVector(Vector* value) override;
  HRESULT get_Weight(double* value) override;
  HRESULT put_Weight(double value) override;
};
