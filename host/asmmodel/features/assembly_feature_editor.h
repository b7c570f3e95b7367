/*
 * Declares the calls that create an assembly's cuts, holes, fillets, patterns and the like, and
 * that later change, suppress or delete them. A create call takes the assembly and a set of
 * inputs, answers with an HRESULT and hands the new feature back through its last parameter; the
 * later calls take that feature. The class keeps no assembly or feature between calls, only the
 * two editors that it lends out. What a feature then does to a body is worked out in
 * body_modifying.cpp, from its primitive and its participants.
 */
#pragma once

#include "asmmodel/features/assembly_feature_operations.h"
#include "featsvc/common_editor.h"
#include "featsvc/swept/path/path_editor.h"

// Makes and edits the features of an assembly that change the bodies of its occurrences.
class KxAssemblyFeatureEditor final : public IKxAssemblyFeatureOperations {
 public:
  // The profile and extent decide whether the result can be measured. ToolOf is exact only for a
  // single full circle, untapered and not thin, that runs one way over a distance or through all.
  // A symmetric cut only gets a reach: with a distance of 5 it starts 5 behind the profile plane
  // and is 10 long.
  HRESULT CreateExtrusionCut(RDxAssembly& assembly, const KxExtrusionValues& values,
                             const std::vector<RDxOccurrencePath>& participants,
                             RDxBodyModifyingFeature*& feature) override;
  // Revolutions and sweeps (swept_cuts.cpp).
  HRESULT CreateRevolutionCut(RDxAssembly& assembly, const KxRevolveInputs& inputs,
                              const KxRevolveExtent& extent,
                              RDxBodyModifyingFeature*& feature) override;
  // Only extrusions and holes become a Tool in body_modifying.cpp, so InstancesMetByTool judges a
  // sweep by the box of the solid it sweeps.
  HRESULT CreateSweepCut(RDxAssembly& assembly, const KxSweepInputs& inputs,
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
  // The type of the input alone picks between the fillet overloads; the other parameters are the
  // same.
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

  // Threads.
  HRESULT CreateThreadFeature(RDxAssembly& assembly, const FBxPathedObject& face,
                              const FBxPathedObject* startEdge, const KxThreadInput& input,
                              RDxBodyModifyingFeature*& feature) override;
  // Move faces.
  HRESULT CreateMoveFaceFeature(RDxAssembly& assembly, const KxMoveFaceInputs& inputs,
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
  HRESULT CreateMirrorPattern(RDxAssembly& assembly, const KxMirrorRecord& record,
                              RDxBodyModifyingFeature*& feature) override;
  // The occurrence here is a number within the pattern, not a path to a placed component as
  // elsewhere in this class.
  HRESULT SetPatternElementSuppressed(RDxBodyModifyingFeature& feature, int occurrence,
                                      bool suppressed) override;
  // A participant depends on the first instance of its path alone, and
  // FindParticipantsForOccurrence searches from there, so it never finds one with an empty path.
  HRESULT AddParticipant(RDxBodyModifyingFeature& feature, const RDxOccurrencePath& path) override;
  // Additions are paths, as they have no participant object yet; removals name existing ones.
  HRESULT ChangeParticipants(RDxBodyModifyingFeature& feature,
                             const std::vector<RDxOccurrencePath>& added,
                             const std::vector<RDxBodyOverrider*>& removed) override;
  HRESULT RemoveParticipant(RDxBodyModifyingFeature& feature,
                            RDxBodyOverrider& participant) override;
  // The name also appears in the messages that tell why a shape is unknown.
  HRESULT RenameFeature(RDxBodyModifyingFeature& feature, const std::wstring& name) override;
  // FeaturesChanging skips an inactive feature, so its cut drops out of the occurrence's shape,
  // while GetParticipants still lists its participants.
  HRESULT SuppressFeature(RDxBodyModifyingFeature& feature, bool suppressed) override;
  HRESULT MoveEndOfFeatures(RDxBodyModifyingFeature& feature, bool before) override;
  HRESULT DeleteFeature(RDxBodyModifyingFeature& feature) override;
  HRESULT GetExtrusionValues(const RDxBodyModifyingFeature& feature,
                             KxExtrusionValues& values) override;
  // Takes no participants; those are changed through the calls above.
  HRESULT RedefineExtrusionCut(RDxBodyModifyingFeature& feature,
                               const KxExtrusionValues& values) override;
  // The reference points into this editor and must not outlive it.
  IKxPathOperations& Paths() override { return paths_; }
  IKxCommonFeatureOperations& Common() override { return common_; }

 private:
  KxPathEditor paths_;
  KxCommonFeatureEditor common_;
};
