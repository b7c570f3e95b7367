#pragma once

#include "featsvc/placed/chamfer_operations.h"

// Makes and edits the chamfers of a part.
class KxChamferEditor final : public IKxChamferOperations {
 public:
  HRESULT CreateDistanceChamfer(const KxChamferInput& input, RDxFeature*& chamfer) override;
  HRESULT CreateDistanceAndAngleChamfer(const KxChamferInput& input, RDxFeature*& chamfer) override;
  HRESULT CreateTwoDistancesChamfer(const KxChamferInput& input, RDxFeature*& chamfer) override;
  HRESULT EditChamfer(RDxFeature& chamfer, LONG type, const KxChamferInput& input,
                      LONG code) override;
  HRESULT AddStopStates(RDxFeature& chamfer, const std::vector<KxEdgeStopStateInput>& states,
                        LONG mode) override;
  HRESULT SetStopLength(RDxFeature& chamfer, const std::wstring& name,
                        const std::wstring& text) override;
  HRESULT RemoveStopState(RDxFeature& chamfer, RDxEdgeStopState& state) override;
};

// Writes the kind, the values, the flags and the stretches of a chamfer, within the caller's
// transaction; its edges, face and bodies are the caller's. `keepSame`: a number without a text
// that equals the present value keeps its expression. `code` is the stretches' length mode.
HRESULT KxWriteChamferValues(RDxFeature& chamfer, RDxChamferTypeEnum type,
                             const KxChamferInput& input, bool keepSame, LONG code);
