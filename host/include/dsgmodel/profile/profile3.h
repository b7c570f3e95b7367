#pragma once

#include <memory>
#include <vector>

#include "dsgmodel/geometry3.h"
#include "dsgmodel/profile/chains3.h"
#include "dsgmodel/profile/loop.h"
#include "dsgmodel/profile/loop3.h"
#include "modelquery/wire.h"
#include "platform/export.h"

// One step of a loop of a 3D profile. It goes with its curve.
class KX_HOST_API RDxCurve3Traversal : public RDxCurveTraversal {
  RSE_OBJECT(RDxCurve3Traversal, RDxCurveTraversal);

  explicit RDxCurve3Traversal(const RDxDirectedCurve3& step);
  // A step that stands apart from the model, of a chain that the host keeps outside it. It
  // depends on nothing, and reads as gone with its curve.
  static std::unique_ptr<RDxCurve3Traversal> Detached(const RDxDirectedCurve3& step);

  LONG GetTypeCode() const override;

  bool IsForward() const override { return forward_; }
  bool HasCurve() const override { return curve_.HasTarget(); }
  bool IsSameCurve(const RDxCurveTraversal& other) const override;
  std::unique_ptr<ZmGeCurve3d> AllocFollowedCurve3d() const override;

  // Null once the curve is gone.
  RDxCurve3* GetCurve3() const { return curve_; }
  RDxSketch3d* GetSketch3d() const { return curve_ ? curve_->GetSketch3d() : nullptr; }
  // Where the step starts and ends; null for a curve without ends.
  RDxPoint3* GetStartPoint() const;
  RDxPoint3* GetEndPoint() const;

 private:
  struct Apart {};
  RDxCurve3Traversal(const RDxDirectedCurve3& step, Apart)
      : curve_(step.curve), forward_(step.forward) {}

  const RSeRef<RDxCurve3> curve_;
  const bool forward_;
};

// Loops of one 3D sketch, chosen for a feature to work on. The loops are made and undone with it,
// and go when it goes.
class KX_HOST_API RDxSketch3dGeomTraverser : public RDxNode {
  RSE_OBJECT(RDxSketch3dGeomTraverser, RDxNode);

  RDxSketch3dGeomTraverser(RDxSketch3d& sketch, std::vector<RDxLoop3*> loops);

  RDxNode* GetBrowserOwner() const override { return &sketch_; }
  RDxSketch3d* GetSketch3d() const { return &sketch_; }

  // Those that are still there, in order.
  std::vector<RDxLoop3*> GetLoops() const;
  // Loop after loop, of this profile only.
  std::vector<RDxCurve3Traversal*> GetTraversals() const;
  // One for each loop whose curves are all there, in the space of the component.
  std::vector<MIxWire> GetWires() const;

 protected:
  void OnDeleting() override;

 private:
  RDxLossResponse OnInputDeleted(const RDxNode& input) const override;

  RDxSketch3d& sketch_;
  const std::vector<RSeRef<RDxLoop3>> loops_;
};

class RDxProfile3dWireSet;

// The chains of a 3D sketch's curves, each run through where exactly two curves share an end.
class KX_HOST_API RDxProfile3d : public RDxSketch3dGeomTraverser {
  RSE_OBJECT(RDxProfile3d, RDxSketch3dGeomTraverser);

  using RDxSketch3dGeomTraverser::RDxSketch3dGeomTraverser;

  // A new profile over the chains, with its steps, its loops and its wire set. The open
  // transaction undoes them all.
  static RDxProfile3d* Create(RDxFragment& fragment, RDxSketch3d& sketch,
                              const std::vector<RDxCurveChain3>& chains);

  LONG GetTypeCode() const override;

  // What features that follow the profile's wires depend on; null once deleted.
  RDxProfile3dWireSet* GetWireSet() const;
};

// The wires of one 3D profile, as features take them.
class KX_HOST_API RDxProfile3dWireSet : public RDxNode {
  RSE_OBJECT(RDxProfile3dWireSet, RDxNode);

  explicit RDxProfile3dWireSet(RDxProfile3d& profile) { AddDependency(&profile); }

  RDxProfile3d* GetProfile() const {
    return RDxFragment::GetImmediateKindOfPredecessor<RDxProfile3d>(*this);
  }
};
