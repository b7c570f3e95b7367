/*
 * Builds a profile from chains of directed 3D curves: each curve gets a traversal, the traversals
 * of a chain form a loop, and the profile refers to the loops. The profile depends on the sketch
 * and on the traversals, not on the loops themselves, and erases the loops when it is deleted.
 * References to loops and curves may become null, so readers go through GetLoops or test the curve
 * first.
 */
#include "dsgmodel/profile/profile3.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "idl/sketch3d/profiles.h"
#include "paramcore/fragment.h"

RSE_DEFINE_OBJECT(RDxCurve3Traversal);
RSE_DEFINE_OBJECT(RDxSketch3dGeomTraverser);
RSE_DEFINE_OBJECT(RDxProfile3d);
RSE_DEFINE_OBJECT(RDxProfile3dWireSet);

RDxCurve3Traversal::RDxCurve3Traversal(const RDxDirectedCurve3& step)
    : curve_(step.curve), forward_(step.forward) {
  AddDependency(step.curve);
}

// Picks the constructor tagged Apart, not the one above that adds a dependency on the curve. The
// caller owns the result.
std::unique_ptr<RDxCurve3Traversal> RDxCurve3Traversal::Detached(const RDxDirectedCurve3& step) {
  return std::unique_ptr<RDxCurve3Traversal>(new RDxCurve3Traversal(step, Apart()));
}

LONG RDxCurve3Traversal::GetTypeCode() const {
  return kProfileEntity3DObject;
}

// Direction plays no part: two traversals that follow one curve in opposite ways count as the same
// curve.
bool RDxCurve3Traversal::IsSameCurve(const RDxCurveTraversal& other) const {
  const auto* spatial = KxMetaCast<RDxCurve3Traversal>(&other);
  return spatial && spatial->GetCurve3() == GetCurve3();
}

// Gives null once the curve is gone. A curve followed backwards has its parameter reversed, so
// that the shape starts where the traversal starts.
std::unique_ptr<ZmGeCurve3d> RDxCurve3Traversal::AllocFollowedCurve3d() const {
  const RDxCurve3* curve = curve_;
  std::unique_ptr<ZmGeCurve3d> shape = curve ? curve->AllocZmGeCurve3d() : nullptr;
  if (shape && !forward_) {
    shape->reverseParam();
  }
  return shape;
}

RDxPoint3* RDxCurve3Traversal::GetStartPoint() const {
  RDxCurve3* curve = curve_;
  return curve ? RDxDirectedCurve3{curve, forward_}.GetStartPoint() : nullptr;
}

RDxPoint3* RDxCurve3Traversal::GetEndPoint() const {
  RDxCurve3* curve = curve_;
  return curve ? RDxDirectedCurve3{curve, forward_}.GetEndPoint() : nullptr;
}

namespace {

std::vector<RDxCurveTraversal*> StepsOf(const std::vector<RDxLoop3*>& loops) {
  std::vector<RDxCurveTraversal*> steps;
  for (const RDxLoop3* loop : loops) {
    std::ranges::copy(loop->GetSteps(), std::back_inserter(steps));
  }
  return steps;
}

}  // namespace

RDxSketch3dGeomTraverser::RDxSketch3dGeomTraverser(RDxSketch3d& sketch,
                                                   std::vector<RDxLoop3*> loops)
    : sketch_(sketch), loops_(loops.begin(), loops.end()) {
  RDxNodes inputs = {&sketch};
  // The steps are inputs one by one, so the loss of one curve reaches OnInputDeleted as the loss
  // of that step.
  for (RDxCurveTraversal* step : StepsOf(loops)) {
    inputs.push_back(step);
  }
  SetDependencies(std::move(inputs));
}

std::vector<RDxLoop3*> RDxSketch3dGeomTraverser::GetLoops() const {
  std::vector<RDxLoop3*> loops;
  for (const RSeRef<RDxLoop3>& loop : loops_) {
    if (loop) {
      loops.push_back(loop);
    }
  }
  return loops;
}

std::vector<RDxCurve3Traversal*> RDxSketch3dGeomTraverser::GetTraversals() const {
  std::vector<RDxCurve3Traversal*> traversals;
  for (RDxCurveTraversal* step : StepsOf(GetLoops())) {
    // Steps of another kind are passed over, so the result can be shorter than the loops' own
    // lists of steps.
    if (auto* traversal = KxMetaCast<RDxCurve3Traversal>(step)) {
      traversals.push_back(traversal);
    }
  }
  return traversals;
}

std::vector<MIxWire> RDxSketch3dGeomTraverser::GetWires() const {
  std::vector<MIxWire> wires;
  for (const RDxLoop3* loop : GetLoops()) {
    // A loop that yields no wire is left out, so positions here need not match those in GetLoops.
    if (std::optional<MIxWire> wire = loop->GetWire()) {
      wires.push_back(std::move(*wire));
    }
  }
  return wires;
}

// The loops are created in the database for this profile and are not among its inputs, so they are
// erased here by hand.
void RDxSketch3dGeomTraverser::OnDeleting() {
  for (RDxLoop3* loop : GetLoops()) {
    loop->Erase();
  }
}

// A curve that goes leaves its loop shorter; the profile goes with its sketch.
RDxLossResponse RDxSketch3dGeomTraverser::OnInputDeleted(const RDxNode& input) const {
  return &input == &sketch_ ? RDxLossResponse::kDeleteToo : RDxLossResponse::kCarryOn;
}

// The order matters: a loop is made from finished steps, and the profile's constructor reads the
// steps of finished loops to set its inputs. The wire set comes last since it is made from the
// profile, and GetWireSet later finds it among the profile's successors.
RDxProfile3d* RDxProfile3d::Create(RDxFragment& fragment, RDxSketch3d& sketch,
                                   const std::vector<RDxCurveChain3>& chains) {
  std::vector<RDxLoop3*> loops;
  for (const RDxCurveChain3& chain : chains) {
    std::vector<RDxCurveTraversal*> steps;
    for (const RDxDirectedCurve3& step : chain) {
      steps.push_back(fragment.CreateHelper<RDxCurve3Traversal>(step));
    }
    loops.push_back(fragment.Database()->Create<RDxLoop3>(steps));
  }
  auto* profile = fragment.Create<RDxProfile3d>(sketch, std::move(loops));
  fragment.Create<RDxProfile3dWireSet>(*profile);
  return profile;
}

LONG RDxProfile3d::GetTypeCode() const {
  return kProfile3DObject;
}

RDxProfile3dWireSet* RDxProfile3d::GetWireSet() const {
  return RDxFragment::GetImmediateKindOfSuccessor<RDxProfile3dWireSet>(*this);
}
