#pragma once

#include "featsvc/surfaces/freeform_operations.h"

// Makes and edits the Skald freeform features of a part.
class KxFreeformEditor final : public IKxFreeformOperations {
 public:
  HRESULT CreateSkaldFreeformFeature(RDxPart& part, RDxBody& body, RDxFeature*& feature) override;
  HRESULT SetSkaldFreeformBodies(RDxFeature& feature,
                                 const std::vector<MIxENTITY>& bodies) override;
};
