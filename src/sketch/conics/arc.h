/*
 * Gives a sketch arc its start angle, sweep angle and radius as getters, on top of what the curve
 * base serves.
 */
#pragma once

#include "idl/sketch/arcs_serve.h"
#include "sketch/entities/curve.h"

// A circular arc of a sketch.
class CKxSketchArc final
    : public CKxSketchCurve<SketchArc, SketchArcProxy, kSketchArcObject, Arc2d, Arc3d> {
 public:
  using CKxSketchCurve::CKxSketchCurve;

  HRESULT get_StartAngle(double* value) override;
  HRESULT get_SweepAngle(double* value) override;
  HRESULT get_Radius(double* value) override;
};
