/*
 * Declares the sculpt editor, which implements the IKxSculptOperations interface and declares no
 * state of its own. The two add methods hand the new feature back through their last parameter,
 * the set methods change the feature they are given, and all report through an HRESULT.
 */
#pragma once

#include "featsvc/surfaces/sculpt_operations.h"

// Makes and edits the sculpt features of a part.
class KxSculptEditor final : public IKxSculptOperations {
 public:
  HRESULT AddSculpt(const std::vector<RSeIDed*>& limits, const std::vector<LONG>& directions,
                    bool primaryFlag, RDxFeature*& sculpt) override;
  HRESULT AddSculptWithBody(const std::vector<RSeIDed*>& limits,
                            const std::vector<LONG>& directions, LONG option, RDxBody* body,
                            RDxFeature*& sculpt) override;
  HRESULT SetSculptSurfaces(RDxFeature& sculpt, const std::vector<RSeIDed*>& limits,
                            const std::vector<LONG>& directions) override;
  HRESULT SetSculptPrimaryFlag(RDxFeature& sculpt, bool flag) override;
  HRESULT SetSculptOperation(RDxFeature& sculpt, LONG operation) override;
};
