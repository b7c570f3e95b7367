#pragma once

#include "featsvc/placed/draft_operations.h"

// Makes and edits the face drafts of a part.
class KxFaceDraftEditor final : public IKxFaceDraftOperations {
 public:
  HRESULT AddFaceDraft(const KxFaceDraftValues& values, RDxFeature*& draft) override;
  HRESULT SetFaceDraftValues(RDxFeature& draft, const KxFaceDraftValues& values) override;
  HRESULT GetFaceDraftValues(const RDxFeature& draft, KxFaceDraftReading& values) override;
};
