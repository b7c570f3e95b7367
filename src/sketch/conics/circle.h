/*
 * Declares a sketch circle whose radius can be read and set, while its area is derived from the
 * radius and only read.
 */
#pragma once

#include "idl/sketch/arcs_serve.h"
#include "sketch/entities/curve.h"

// A circle of a sketch.
class CKxSketchCircle final : public CKxSketchCurve<SketchCircle, SketchCircleProxy,
                                                    kSketchCircleObject, Circle2d, Circle3d> {
 public:
  using CKxSketchCurve::CKxSketchCurve;

  HRESULT get_Radius(double* value) override;
  HRESULT put_Radius(double value) override;
  HRESULT get_Area(double* value) override;
};
