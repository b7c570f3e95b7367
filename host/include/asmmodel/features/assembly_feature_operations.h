#pragma once

#include <string>
#include <vector>

#include "asmmodel/features/body_modifying.h"
#include "featsvc/patterns/pattern_operations.h"
#include "featsvc/sketched/extrude_operations.h"
#include "featsvc/sketched/revolve_operations.h"
#include "featsvc/swept/sweep_operations.h"

class RDxAssembly;

// Makes and edits the features of an assembly that change the bodies of its occurrences. Each
// call is one transaction; undo needs no code.
class IKxAssemblyFeatureOperations {
 public:
  virtual ~IKxAssemblyFeatureOperations() = default;

  // An extrusion that cuts, 0x5002 being the only operation that an assembly allows (E_INVALIDARG
  // for another). Its participants are those of the values' list, or without one every top-level
  // occurrence whose bodies' box the tool's box meets, in browser order.
  virtual HRESULT CreateExtrusionCut(RDxAssembly& assembly, const KxExtrusionValues& values,
                                     const std::vector<RDxOccurrencePath>& participants,
                                     RDxBodyModifyingFeature*& feature) = 0;

  // Revolutions and sweeps: cuts only (E_INVALIDARG for another operation), across the top-level
  // occurrences that the tool's box meets, or a sweep's across those of its list. What they leave
  // of a body is not measured.
  virtual HRESULT CreateRevolutionCut(RDxAssembly& assembly, const KxRevolveInputs& inputs,
                                      const KxRevolveExtent& extent,
                                      RDxBodyModifyingFeature*& feature) = 0;
  virtual HRESULT CreateSweepCut(RDxAssembly& assembly, const KxSweepInputs& inputs,
                                 const std::vector<RDxOccurrencePath>& participants,
                                 RDxBodyModifyingFeature*& feature) = 0;

  // Patterns: copies of features of the assembly's own, across the participants of those
  // features, in their order. What they leave of a body is not measured.
  virtual HRESULT CreateRectangularPattern(RDxAssembly& assembly,
                                           const KxRectangularPatternRecord& record,
                                           RDxBodyModifyingFeature*& feature) = 0;
  virtual HRESULT CreateCircularPattern(RDxAssembly& assembly,
                                        const KxCircularPatternRecord& record,
                                        RDxBodyModifyingFeature*& feature) = 0;
  virtual HRESULT CreateSketchDrivenPattern(RDxAssembly& assembly,
                                            const KxSketchDrivenPatternRecord& record,
                                            RDxBodyModifyingFeature*& feature) = 0;
  // Occurrences of a pattern counted from 1; E_FAIL for the first one or for a feature that is
  // no pattern, E_INVALIDARG for one out of range.
  virtual HRESULT SetPatternElementSuppressed(RDxBodyModifyingFeature& feature, int occurrence,
                                              bool suppressed) = 0;

  // E_INVALIDARG for a path that the assembly does not see; S_OK, nothing done, for one that
  // takes part already.
  virtual HRESULT AddParticipant(RDxBodyModifyingFeature& feature,
                                 const RDxOccurrencePath& path) = 0;
  // E_INVALIDARG for a participant of another feature.
  virtual HRESULT RemoveParticipant(RDxBodyModifyingFeature& feature,
                                    RDxBodyOverrider& participant) = 0;

  // The node and its browser label together. E_INVALIDARG for an empty name.
  virtual HRESULT RenameFeature(RDxBodyModifyingFeature& feature, const std::wstring& name) = 0;
  virtual HRESULT SuppressFeature(RDxBodyModifyingFeature& feature, bool suppressed) = 0;
  // The end-of-features marker, to just before the feature or just after it.
  virtual HRESULT MoveEndOfFeatures(RDxBodyModifyingFeature& feature, bool before) = 0;
  // With its participants and its primitive.
  virtual HRESULT DeleteFeature(RDxBodyModifyingFeature& feature) = 0;
};
