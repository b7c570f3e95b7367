/*
 * Declares the split editor, an implementation of IKxSplitOperations that declares no state of its
 * own. The add methods return a new split through their last parameter, and the set methods
 * redefine an existing one.
 */
#pragma once

#include "featsvc/surfaces/split_operations.h"

// Makes and redefines the splits of a part.
class KxSplitEditor final : public IKxSplitOperations {
 public:
  HRESULT AddSplitOnBody(const KxSplitTool& tool, RDxBody* body, RDxFeature*& split) override;
  HRESULT AddSplitOnBodyWithFlag(const KxSplitTool& tool, bool flag, RDxBody* body,
                                 RDxFeature*& split) override;
  HRESULT AddSplitOnTarget(const KxSplitTool& tool, RDxBody* body, bool targetIsBody,
                           const std::vector<MIxFACE>& faces, RDxFeature*& split) override;
  // Changes the tool alone; the three methods after it replace the whole definition, and with it
  // the method by which the split was made.
  HRESULT SetSplitTool(RDxFeature& split, const KxSplitTool& tool) override;
  HRESULT SetSplitOnBody(RDxFeature& split, const KxSplitTool& tool, RDxBody* body) override;
  HRESULT SetSplitOnBodyWithFlag(RDxFeature& split, const KxSplitTool& tool, bool flag,
                                 RDxBody* body) override;
  HRESULT SetSplitOnTarget(RDxFeature& split, const KxSplitTool& tool, RDxBody* body,
                           bool targetIsBody, const std::vector<MIxFACE>& faces) override;
  HRESULT SetSplitSecondFlag(RDxFeature& split, bool flag) override;
};
