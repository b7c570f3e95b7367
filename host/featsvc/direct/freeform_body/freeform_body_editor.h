#pragma once

#include "featsvc/direct/freeform_body_operations.h"

// Keeps the flag of the freeform body features of a part.
class KxFreeformBodyEditor final : public IKxFreeformBodyOperations {
 public:
  HRESULT GetFreeformFlag(const RDxFeature& feature, bool& flag) override;
  HRESULT SetFreeformFlag(RDxFeature& feature, bool flag) override;
};
