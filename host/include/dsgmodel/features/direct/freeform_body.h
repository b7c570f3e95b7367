#pragma once

#include "dsgmodel/feature.h"
#include "idl/features/direct/freeform_body.h"

// Holds a freeform body. It keeps a flag for the creator, and shapes nothing.
struct RDxFreeformFeature {
  static constexpr UTxGUID g_guid = KxGuid("B71E5C2A-93D4-4F08-A6C1-5E2D8F7B3A94");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Freeform Body", kFreeformFeatureObject};

  // While it is set, the feature is not to be deleted.
  static constexpr RDxStateSlot<bool> kFreeformFlag = {1};
};
