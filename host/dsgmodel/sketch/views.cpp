/*
 * Presents sketch geometry as it is placed by the block instances around it. A shape starts in its
 * own coordinates, takes the net transform of its path, and for 3D then the transform of the
 * sketch; the order matters, as the path works in the sketch plane.
 */
#include "dsgmodel/sketch/views.h"

#include "dsgmodel/sketch/sketch.h"
#include "geomlib/projection.h"

RDxGeometry2* RDxIGeometry2::GetOnlyGeometry() const {
  // Geometry seen through an instance gives null.
  return GetSketchOccPath().empty() ? GetGeometry() : nullptr;
}

const ZmGeMatrix3d& RDxIGeometry2::GetSketchTransform() const {
  return GetPlanarSketch()->GetTransform()->GetTransform();
}

RDxSketchOccGeoms RDxIPoint2::GetCurveUses() const {
  RDxSketchOccGeoms curves;
  for (const RDxCurve2* curve : GetGeometry()->GetCurveUses()) {
    curves.push_back(Beside(curve));
  }
  return curves;
}

std::unique_ptr<ZmGeCurve2d> RDxICurve2::AllocZmGeCurve2d() const {
  std::unique_ptr<ZmGeCurve2d> shape = GetGeometry()->AllocZmGeCurve2d();
  if (!GetSketchOccPath().empty()) {
    shape->transformBy(GetSketchOccPath().NetTransform());
  }
  return shape;
}

std::unique_ptr<ZmGeCurve3d> RDxICurve2::AllocZmGeCurve3d() const {
  std::unique_ptr<ZmGeCurve3d> shape = ZmGeLift(*AllocZmGeCurve2d());
  shape->transformBy(GetSketchTransform());
  return shape;
}
