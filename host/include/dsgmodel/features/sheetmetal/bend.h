#pragma once

#include "dsgmodel/feature.h"
#include "dsgmodel/topology_sets.h"
#include "idl/features/sheetmetal/bend_feature.h"
#include "sheetmodel/options.h"
#include "sheetmodel/styles.h"

// A bend of sheet metal: one that joins faces across edges, or that a face or a flange makes. Its
// radius follows the part's bend radius unless it has one of its own; its relief and transition
// are the option states (MBxOptionSlots). How it connects: connection type 3 or 6 of the model,
// with a joggle type.
class KX_HOST_API MBxBend : public RDxFeature {
  RSE_OBJECT(MBxBend, RDxFeature);

  static constexpr UTxGUID g_guid = KxGuid("3E5A91C7-2D84-4B1F-A6E0-8C17F4D25B93");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Bend", kBendFeatureObject};

  static constexpr RDxStateSlot<RDxEdgeSet> kEdges = {0};
  static constexpr RDxStateSlot<RDxReal> kBendRadius = {1};
  static constexpr RDxStateSlot<LONG> kConnectionType = {2};
  static constexpr RDxStateSlot<LONG> kJoggleType = {3};
  static constexpr RDxStateSlot<bool> kExtendAligned = {4};
  static constexpr RDxStateSlot<bool> kFlipFixedEdge = {5};
  // What the host tells of a bend between faces that are instances of one another.
  static constexpr RDxStateSlot<bool> kInstance = {6};

  MBxBend() : RDxFeature(kTemplate) {}

  // Of a radius of its own that is not greater than 0.
  std::wstring WhyNothingIsMade() const override;

  // The bend's own way to unfold, or the part's.
  const MBxUnfoldStyleState& GetUnfoldStyleState() const { return *unfoldStyle_; }
  void SetUnfoldStyleState(const MBxUnfoldStyleState& state) { unfoldStyle_.Set(state); }

 private:
  RSeField<MBxUnfoldStyleState> unfoldStyle_{this};
};
