#pragma once

#include "dsgmodel/features/direct/freeform_body.h"

// Reads and sets the flag of freeform body features. E_INVALIDARG for a feature of another kind.
class IKxFreeformBodyOperations {
 public:
  virtual ~IKxFreeformBodyOperations() = default;

  virtual HRESULT GetFreeformFlag(const RDxFeature& feature, bool& flag) = 0;
  virtual HRESULT SetFreeformFlag(RDxFeature& feature, bool flag) = 0;
};
