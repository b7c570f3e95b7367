#pragma once

#include <optional>
#include <span>
#include <vector>

#include "dsgmodel/brep_id.h"
#include "dsgmodel/feature.h"
#include "dsgmodel/features/wire_sets.h"
#include "dsgmodel/profile/profile.h"
#include "dsgmodel/sketch/curve2.h"
#include "idl/features/surfaces/boundary_patch.h"

// One member of a boundary: an edge of a body, or a sketch curve.
class KX_HOST_API RDxBoundarySegment : public RDxNode {
  RSE_OBJECT(RDxBoundarySegment, RDxNode);
};

class KX_HOST_API RDxBoundarySegmentEdge : public RDxBoundarySegment {
  RSE_OBJECT(RDxBoundarySegmentEdge, RDxBoundarySegment);

  explicit RDxBoundarySegmentEdge(RDxEdgeId* edge) : edge_(this, edge) {}
  RDxEdgeId* GetEdge() const { return edge_; }

 private:
  RDxLink<RDxEdgeId> edge_;
};

class KX_HOST_API RDxBoundarySegmentWire : public RDxBoundarySegment {
  RSE_OBJECT(RDxBoundarySegmentWire, RDxBoundarySegment);

  // A curve of a sketch in a plane or in space.
  explicit RDxBoundarySegmentWire(RDxGeometry* curve) : curve_(this, curve) {}
  RDxGeometry* GetCurve() const { return curve_; }

 private:
  RDxLink<RDxGeometry> curve_;
};

// Members of a boundary that share a condition and a weight.
class KX_HOST_API RDxBoundarySegmentSelectionSet : public RDxNode {
  RSE_OBJECT(RDxBoundarySegmentSelectionSet, RDxNode);

  RDxBoundarySegmentSelectionSet(std::vector<RDxBoundarySegment*> segments, int condition,
                                 RDxReal* weight);

  std::vector<RDxBoundarySegment*> GetSegments() const {
    return RDxFragment::GetImmediateKindOfPredecessors<RDxBoundarySegment>(*this);
  }
  // The host's value of a BoundaryPatchConditionEnum: 0 to 2.
  std::optional<int> GetCondition() const { return *condition_; }
  void SetCondition(int condition) { condition_.Set(condition); }
  RDxReal* GetWeight() const { return weight_; }

 private:
  RSeField<std::optional<int>> condition_{this};
  RDxLink<RDxReal> weight_;
};

// A boundary made of edges and sketch curves: its selection sets in order.
class KX_HOST_API RDxBoundaryLoop : public RDxNode {
  RSE_OBJECT(RDxBoundaryLoop, RDxNode);

  explicit RDxBoundaryLoop(const std::vector<RDxBoundarySegmentSelectionSet*>& sets) {
    for (RDxBoundarySegmentSelectionSet* set : sets) {
      AddDependency(set);
    }
  }
  std::vector<RDxBoundarySegmentSelectionSet*> GetSelectionSets() const {
    return RDxFragment::GetImmediateKindOfPredecessors<RDxBoundarySegmentSelectionSet>(*this);
  }
  void SetSelectionSets(const std::vector<RDxBoundarySegmentSelectionSet*>& sets) {
    SetDependencies(RDxNodes(sets.begin(), sets.end()));
  }
};

// The boundaries of a patch, in order: each a boundary loop or a profile.
class KX_HOST_API RDxBoundaryLoopSet : public RDxNode {
  RSE_OBJECT(RDxBoundaryLoopSet, RDxNode);

  explicit RDxBoundaryLoopSet(const RDxNodes& loops) { SetDependencies(loops); }
  const RDxNodes& GetLoops() const { return Dependencies(); }
};

// The curves that guide a patch between its boundaries, in order.
class KX_HOST_API RDxGuideRailSet : public RDxNode {
  RSE_OBJECT(RDxGuideRailSet, RDxNode);

  explicit RDxGuideRailSet(const RDxNodes& rails) { SetDependencies(rails); }
  const RDxNodes& GetRails() const { return Dependencies(); }
};

// A sheet spanned by closed boundaries. It keeps its inputs and shapes nothing.
struct RDxBoundaryPatch {
  static constexpr UTxGUID g_guid = KxGuid("0C6F0D1E-6B8E-4E43-9E0B-8F3D1B2A7C41");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Boundary Patch", kBoundaryPatchFeatureObject};

  // A patch of one profile has a wire set; any other has a loop set.
  static constexpr RDxStateSlot<RDxWireSet> kWireSet = {0};
  static constexpr RDxStateSlot<RDxBoundaryLoopSet> kLoopSet = {1};
  static constexpr RDxStateSlot<RDxGuideRailSet> kGuideRails = {5};
};

// The same over boundaries in space; its states stand where those of the other kind do.
struct RDxBoundaryPatch3d {
  static constexpr UTxGUID g_guid = KxGuid("5B2E8A44-31C7-4C0D-A1F6-7D9E2C4B8A13");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Boundary Patch", kBoundaryPatchFeatureObject};
};
