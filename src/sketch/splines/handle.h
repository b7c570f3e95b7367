#pragma once

#include "idl/sketch/splines_serve.h"
#include "sketch/entities/line.h"

// The line that steers a spline at one of its fit points. The sketch's lines keep its object.
class CKxSketchSplineHandle final
    : public CKxSketchLineT<SketchSplineHandle, SketchSplineHandleProxy,
                            kSketchSplineHandleObject> {
 public:
  using CKxSketchLineT::CKxSketchLineT;

  HRESULT put_Layer(Layer*) override { return KxAlwaysFail(); }

  HRESULT get_Spline(SketchSpline** result) override;
  HRESULT get_TangentSketchPoint(SketchPoint** result) override;
  HRESULT get_TangentVector(UnitVector2d** result) override;
  HRESULT put_TangentVector(Vector2d* value) override;
  HRESULT get_Weight(double* value) override;
  HRESULT put_Weight(double value) override;
};
