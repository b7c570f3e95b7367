#pragma once

#include "asmmodel/features/assembly_feature_operations.h"

// Makes and edits the features of an assembly that change the bodies of its occurrences.
class KxAssemblyFeatureEditor final : public IKxAssemblyFeatureOperations {
 public:
  HRESULT CreateExtrusionCut(RDxAssembly& assembly, const KxExtrusionValues& values,
                             const std::vector<RDxOccurrencePath>& participants,
                             RDxBodyModifyingFeature*& feature) override;
  // Revolutions and sweeps (swept_cuts.cpp).
  HRESULT CreateRevolutionCut(RDxAssembly& assembly, const KxRevolveInputs& inputs,
                              const KxRevolveExtent& extent,
                              RDxBodyModifyingFeature*& feature) override;
  HRESULT CreateSweepCut(RDxAssembly& assembly, const KxSweepInputs& inputs,
                         const std::vector<RDxOccurrencePath>& participants,
                         RDxBodyModifyingFeature*& feature) override;
  // Patterns (pattern_copies.cpp).
  HRESULT CreateRectangularPattern(RDxAssembly& assembly, const KxRectangularPatternRecord& record,
                                   RDxBodyModifyingFeature*& feature) override;
  HRESULT CreateCircularPattern(RDxAssembly& assembly, const KxCircularPatternRecord& record,
                                RDxBodyModifyingFeature*& feature) override;
  HRESULT CreateSketchDrivenPattern(RDxAssembly& assembly,
                                    const KxSketchDrivenPatternRecord& record,
                                    RDxBodyModifyingFeature*& feature) override;
  HRESULT SetPatternElementSuppressed(RDxBodyModifyingFeature& feature, int occurrence,
                                      bool suppressed) override;
  HRESULT AddParticipant(RDxBodyModifyingFeature& feature, const RDxOccurrencePath& path) override;
  HRESULT RemoveParticipant(RDxBodyModifyingFeature& feature,
                            RDxBodyOverrider& participant) override;
  HRESULT RenameFeature(RDxBodyModifyingFeature& feature, const std::wstring& name) override;
  HRESULT SuppressFeature(RDxBodyModifyingFeature& feature, bool suppressed) override;
  HRESULT MoveEndOfFeatures(RDxBodyModifyingFeature& feature, bool before) override;
  HRESULT DeleteFeature(RDxBodyModifyingFeature& feature) override;
};
