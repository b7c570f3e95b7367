#pragma once

#include "asmmodel/features/assembly_feature_operations.h"

// Makes and edits the features of an assembly that change the bodies of its occurrences.
class KxAssemblyFeatureEditor final : public IKxAssemblyFeatureOperations {
 public:
  HRESULT CreateExtrusionCut(RDxAssembly& assembly, const KxExtrusionValues& values,
                             const std::vector<RDxOccurrencePath>& participants,
                             RDxBodyModifyingFeature*& feature) override;
  // Holes.
  HRESULT CreateHoleFeature(RDxAssembly& assembly, const KxHoleInputs& inputs,
                            const std::vector<RDxOccurrencePath>& participants,
                            RDxBodyModifyingFeature*& feature) override;
  // Chamfers.
  HRESULT CreateChamferFeature(RDxAssembly& assembly, LONG type, const KxChamferInput& input,
                               const std::vector<RDxOccurrencePath>& participants,
                               RDxBodyModifyingFeature*& feature) override;

  // Fillets.
  HRESULT CreateFilletFeature(RDxAssembly& assembly, const RDxOccurrencePath& occurrence,
                              const KxEdgeFilletInput& input,
                              const std::vector<RDxOccurrencePath>& participants,
                              RDxBodyModifyingFeature*& feature) override;
  HRESULT CreateFilletFeature(RDxAssembly& assembly, const RDxOccurrencePath& occurrence,
                              const KxFaceFilletInput& input,
                              const std::vector<RDxOccurrencePath>& participants,
                              RDxBodyModifyingFeature*& feature) override;
  HRESULT CreateFilletFeature(RDxAssembly& assembly, const RDxOccurrencePath& occurrence,
                              const KxFullRoundFilletInput& input,
                              const std::vector<RDxOccurrencePath>& participants,
                              RDxBodyModifyingFeature*& feature) override;

  // Slots.
  HRESULT CreateSlotFeature(RDxAssembly& assembly, SlotDefinition& definition,
                            const std::vector<RDxOccurrencePath>& participants,
                            RDxBodyModifyingFeature*& feature) override;

  HRESULT AddParticipant(RDxBodyModifyingFeature& feature, const RDxOccurrencePath& path) override;
  HRESULT ChangeParticipants(RDxBodyModifyingFeature& feature,
                             const std::vector<RDxOccurrencePath>& added,
                             const std::vector<RDxBodyOverrider*>& removed) override;
  HRESULT RemoveParticipant(RDxBodyModifyingFeature& feature,
                            RDxBodyOverrider& participant) override;
  HRESULT RenameFeature(RDxBodyModifyingFeature& feature, const std::wstring& name) override;
  HRESULT SuppressFeature(RDxBodyModifyingFeature& feature, bool suppressed) override;
  HRESULT MoveEndOfFeatures(RDxBodyModifyingFeature& feature, bool before) override;
  HRESULT DeleteFeature(RDxBodyModifyingFeature& feature) override;
};
