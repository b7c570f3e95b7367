#pragma once

#include <string>
#include <vector>

#include "dsgmodel/feature.h"
#include "dsgmodel/topology_sets.h"
#include "idl/features/finish/mark.h"

// One geometry set of a mark: the sketch curves and texts that it marks with one style. It depends
// on what it marks, in order, and keeps its identity while its mark is edited.
class KX_HOST_API RDxMarkingState : public RDxNode {
  RSE_OBJECT(RDxMarkingState, RDxNode);

  // The curves (RDxCurve2) and texts (RDxString), in order.
  RDxNodes GetInputs() const { return Dependencies(); }
  void SetInputs(RDxNodes inputs) { SetDependencies(std::move(inputs)); }

  // The name of its mark style.
  const std::wstring& GetStyle() const { return *style_; }
  void SetStyle(std::wstring style) { style_.Set(std::move(style)); }

 private:
  RSeField<std::wstring> style_{this};
};

// The geometry sets of a mark, in order: its wires.
class KX_HOST_API RDxMarkingSet : public RDxNode {
  RSE_OBJECT(RDxMarkingSet, RDxNode);

  std::vector<RDxMarkingState*> GetWires() const {
    return RDxFragment::GetImmediateKindOfPredecessors<RDxMarkingState>(*this);
  }
};

// Marks sketch curves and texts onto the body that it affects. It keeps its inputs, and adds to
// the body one face that stands for all it marks, bounded by one edge for each curve or text; none
// of them has a shape, and the edges carry the generic info `kMarkEdgeInfo` with the node id of
// their geometry set.
class KX_HOST_API RDxMarkingFeature : public RDxFeature {
  RSE_OBJECT(RDxMarkingFeature, RDxFeature);

  static constexpr UTxGUID g_guid = KxGuid("C53A8E17-2B94-4F6D-9E01-7D4A6B83F2C5");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Mark", kMarkFeatureObject};
  static constexpr wchar_t kMarkEdgeInfo[] = L"QMRT_MARK";

  static constexpr RDxStateSlot<RDxMarkingSet> kMarkingSet = {0};
  static constexpr RDxStateSlot<bool> kWrapped = {2};
  static constexpr RDxStateSlot<RDxFaceSet> kWrapFaces = {3};
  static constexpr RDxStateSlot<bool> kReversed = {4};
  static constexpr RDxStateSlot<bool> kBothWays = {5};
  static constexpr RDxStateSlot<bool> kAutomaticChain = {6};

  RDxMarkingFeature() : RDxFeature(kTemplate) {}

  std::vector<RDxMarkingState*> GetMarkingStates() const;

  bool AddsPlaceholders() const override { return true; }
  void AddPlaceholders(MIxShape& shape) const override;
};
