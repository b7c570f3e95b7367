#pragma once

#include "dsgmodel/body.h"
#include "dsgmodel/feature.h"
#include "idl/features/surfaces/freeform.h"

// Reshapes bodies of its part freely. It keeps its inputs and shapes nothing, so the bodies that
// it affects cannot be measured.
struct RDxSkaldFreeform {
  static constexpr UTxGUID g_guid = KxGuid("4C8E2B71-0F3D-4A96-B5E8-91D7C6A2F04B");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Freeform", kSkaldFreeformFeatureObject};

  // The body that it was made from; the further ones are only affected.
  static constexpr RDxStateSlot<RDxBody> kBody = {1};
};
