#pragma once

#include "dsgmodel/sketch/views.h"

// A spline handle, which stands in wherever a line is viewed.
class CKxRDxIHandle2 : public RDxViewOf<RDxHandle2, RDxILine2> {
 public:
  using RDxViewOf::RDxViewOf;

  ZmGeVector2d GetTangentVector() const { return Shown(GetGeometry()->GetTangentVector()); }
  RDxSketchOccGeom GetOwnerSplineSOG() const { return Beside(GetGeometry()->GetOwnerSpline()); }
};
