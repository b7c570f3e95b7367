/*
 * Drives work planes, lines and points from sketch geometry. The constructors make a node depend
 * on its geometry and on the block instances above it, so that a change in either reaches it;
 * Compute and Solve then read the current shape.
 */
#include "dsgmodel/work/sketch_sources.h"

RSE_DEFINE_OBJECT(RDxNormalTransformPlane);
RSE_DEFINE_OBJECT(RDxSketchCurve);
RSE_DEFINE_OBJECT(RDxSketchPoint);
RSE_DEFINE_OBJECT(RDxSketchMidpoint);

namespace {

// Geometry inside a block also moves with each instance through which it is seen.
void Follow(RDxNode& follower, const RDxIGeometry2& geometry) {
  follower.AddDependency(geometry.GetGeometry());
  for (const RSeFatTransactedRef& instance : geometry.GetSketchOccPath().Entries()) {
    follower.AddDependency(instance.As<RDxNode>());
  }
}

}  // namespace

auto RDxNormalTransformPlane::Solve() const -> Solution {
  return ZmGePlane(GetSketch()->GetTransform()->GetTransform());
}

RDxSketchCurve::RDxSketchCurve(const RDxICurve2& curve) : curve_(curve) {
  Follow(*this, curve);
}

HRESULT RDxSketchCurve::Compute() {
  // A curve that is not straight has no line to drive, yet that is no failure: RDxShapeOf still
  // finds such a curve through this node.
  if (!RDxILine2(curve_)) {
    return S_OK;
  }
  const std::unique_ptr<ZmGeCurve3d> segment = curve_.AllocZmGeCurve3d();
  return Drive<RDxLine3, ZmGeLine3d>(&RDxLine3::SetLine3,
                                     ZmGeLine3d(segment->startPoint(), segment->endPoint()));
}

RDxSketchPoint::RDxSketchPoint(const RDxIPoint2& point) : point_(point) {
  Follow(*this, point);
}

RDxSketchMidpoint::RDxSketchMidpoint(const RDxICurve2& curve) : curve_(curve) {
  Follow(*this, curve);
}

auto RDxSketchMidpoint::Solve() const -> Solution {
  const std::unique_ptr<ZmGeCurve3d> curve = curve_.AllocZmGeCurve3d();
  // Half the length, not half the parameter range: on an ellipse equal parameter steps cover
  // unequal lengths.
  return curve->pointAt(curve->paramAtLength(curve->length() / 2));
}
