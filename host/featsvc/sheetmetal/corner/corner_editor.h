/*
 * Declares the corner operations of one sheet-metal part, each of which reports by HRESULT and
 * hands its result back through the reference it takes last.
 */
#pragma once

#include "featsvc/sheetmetal/corner_operations.h"

class RDxFragment;

// Makes the corner seams, corner chamfers and corner rounds of a sheet-metal part.
class KxCornerEditor final : public IKxCornerOperations {
 public:
  explicit KxCornerEditor(RDxFragment& part) : part_(part) {}

  HRESULT CreateCorner(const KxCornerValues& values, RDxFeature*& corner) override;
  HRESULT GetCornerOverlapState(const RDxFeature& corner, bool& reverse) override;
  HRESULT CreateCornerRound(const std::vector<KxCornerRoundSet>& sets, RDxFeature*& round) override;
  HRESULT CreateCornerChamfer(const KxCornerChamferValues& values, RDxFeature*& chamfer) override;
  HRESULT GetFeatureEdgesForFilleting(const RDxFeature& feature,
                                      std::vector<MIxEDGE>& edges) override;

 private:
  // Held by reference, so the part has to outlive the editor.
  RDxFragment& part_;
};
