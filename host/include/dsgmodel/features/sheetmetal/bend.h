#pragma once

#include "dsgmodel/feature.h"
#include "dsgmodel/topology_sets.h"
#include "sheetmodel/styles.h"

// The bend of a face or a flange along the edges that it stands on: its inner radius, and how it
// unfolds (by an unfold method of its own, or the part's). A flange's plate shapes the bend with
// the wall; the bend keeps its values.
class KX_HOST_API MBxBend : public RDxFeature {
  RSE_OBJECT(MBxBend, RDxFeature);

  static constexpr UTxGUID g_guid = KxGuid("3E5A91C7-2D84-4B1F-A6E0-8C17F4D25B93");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Bend", 0x9000A00};

  static constexpr RDxStateSlot<RDxEdgeSet> kEdges = {0};
  static constexpr RDxStateSlot<RDxReal> kBendRadius = {1};

  MBxBend() : RDxFeature(kTemplate) {}

  const MBxUnfoldStyleState& GetUnfoldStyleState() const { return *unfoldStyle_; }
  void SetUnfoldStyleState(const MBxUnfoldStyleState& state) { unfoldStyle_.Set(state); }

 private:
  RSeField<MBxUnfoldStyleState> unfoldStyle_{this};
};
