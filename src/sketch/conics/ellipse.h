/*
 * Adds an area to the axis and radii that a full ellipse shares with an elliptical arc.
 */
#pragma once

#include "sketch/conics/elliptic_curve.h"

// A full ellipse of a sketch.
class CKxSketchEllipse final
    : public CKxSketchEllipticCurve<SketchEllipse, SketchEllipseProxy, kSketchEllipseObject,
                                    Ellipse2d, Ellipse3d> {
 public:
  using CKxSketchEllipticCurve::CKxSketchEllipticCurve;

  HRESULT get_Area(double* value) override;
};
