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
