#pragma once

#include "sketch/conics/elliptic_curve.h"

// A part of an ellipse. Its angles are polar ones from the major axis, whereas those of its
// transient geometry are parameters.
class CKxSketchEllipticalArc final
    : public CKxSketchEllipticCurve<SketchEllipticalArc, SketchEllipticalArcProxy,
                                    kSketchEllipticalArcObject, EllipticalArc2d, EllipticalArc3d> {
 public:
  using CKxSketchEllipticCurve::CKxSketchEllipticCurve;

  HRESULT get_StartAngle(double* value) override;
  HRESULT get_SweepAngle(double* value) override;
};
