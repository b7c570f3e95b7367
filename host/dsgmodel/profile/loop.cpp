/*
 * Turns chains of directed sketch curves into profile loops: Create wraps each step in a
 * traversal, and the loop holds these in chain order. Shapes are not stored; GetShape builds one
 * anew from the curves on each call, and IsClosed tests that result. Dependencies run from a loop
 * to its traversals, and from a traversal to its geometry and the rigid set instances on its path.
 */
#include "dsgmodel/profile/loop.h"

#include <utility>

#include "dsgmodel/profile/outlines.h"
#include "dsgmodel/sketch/block.h"
#include "dsgmodel/sketch/views.h"
#include "idl/sketch/profiles.h"
#include "paramcore/fragment.h"

RSE_DEFINE_OBJECT(RDxCurveTraversal);
RSE_DEFINE_OBJECT(RDxCurve2Traversal);
RSE_DEFINE_OBJECT(RDxLoop);

std::unique_ptr<ZmGeCurve2d> RDxDirectedCurve::AllocZmGeCurve2d() const {
  std::unique_ptr<ZmGeCurve2d> shape = RDxICurve2(curve).AllocZmGeCurve2d();
  // Only the newly allocated shape is reversed; the sketch curve keeps its own direction.
  if (!forward) {
    shape->reverseParam();
  }
  return shape;
}

ZmGeLoop2d RDxShapeOf(const RDxCurveChain& chain) {
  ZmGeLoop2d shape;
  for (const RDxDirectedCurve& step : chain) {
    shape.append(step.AllocZmGeCurve2d());
  }
  return shape;
}

RDxCurve2Traversal::RDxCurve2Traversal(RDxDirectedCurve step) : step_(std::move(step)) {
  AddDependency(step_.curve.GetGeometry());
  for (const RSeFatTransactedRef& instance : step_.curve.GetSketchOccPath().Entries()) {
    AddDependency(instance.As<RDxRigidSetInstance2>());
  }
}

std::unique_ptr<RDxCurve2Traversal> RDxCurve2Traversal::Detached(RDxDirectedCurve step) {
  return std::unique_ptr<RDxCurve2Traversal>(new RDxCurve2Traversal(std::move(step), Apart()));
}

LONG RDxCurve2Traversal::GetTypeCode() const {
  return kProfileEntityObject;
}

// Direction is left out: a curve followed forwards and the same curve followed backwards count as
// one.
bool RDxCurve2Traversal::IsSameCurve(const RDxCurveTraversal& other) const {
  const auto* planar = KxMetaCast<RDxCurve2Traversal>(&other);
  return planar && planar->GetCurve() == GetCurve();
}

std::unique_ptr<ZmGeCurve3d> RDxCurve2Traversal::AllocFollowedCurve3d() const {
  std::unique_ptr<ZmGeCurve3d> curve = RDxICurve2(GetCurve()).AllocZmGeCurve3d();
  if (!IsForward()) {
    curve->reverseParam();
  }
  return curve;
}

// The ends are those of the curve itself, not of the walk: for a reversed step, the start given
// here is where the traversal finishes.
RDxSketchOccGeom RDxCurve2Traversal::GetCurveEnd(bool start) const {
  const RDxICurve2 curve(step_.curve);
  return start ? curve.GetStartPointSOG() : curve.GetEndPointSOG();
}

RDxLoop::RDxLoop(RDxTraversals traversals, bool addsMaterial)
    : traversals_(std::move(traversals)), addsMaterial_(this, addsMaterial) {
  // Read from the member, as the parameter has been moved from by now.
  SetDependencies({traversals_.begin(), traversals_.end()});
}

RDxLoop* RDxLoop::Create(RDxFragment& fragment, const RDxCurveChain& chain, bool addsMaterial) {
  RDxTraversals traversals;
  for (const RDxDirectedCurve& step : chain) {
    traversals.push_back(fragment.CreateHelper<RDxCurve2Traversal>(step));
  }
  return fragment.CreateHelper<RDxLoop>(std::move(traversals), addsMaterial);
}

LONG RDxLoop::GetTypeCode() const {
  return kProfilePathObject;
}

ZmGeLoop2d RDxLoop::GetShape() const {
  ZmGeLoop2d shape;
  for (const RDxCurve2Traversal* traversal : traversals_) {
    shape.append(traversal->GetDirectedCurve().AllocZmGeCurve2d());
  }
  return shape;
}

bool RDxLoop::IsClosed() const {
  return RDxOutlines::IsClosed(GetShape());
}
