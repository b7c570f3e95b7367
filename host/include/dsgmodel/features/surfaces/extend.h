#pragma once

#include "dsgmodel/feature.h"
#include "idl/features/surfaces/extend.h"

// Carries faces of a body on beyond their edges. Clients do not make it; it keeps its inputs and
// shapes nothing.
struct RDxExtend {
  static constexpr UTxGUID g_guid = KxGuid("E7B54D20-9A1C-4F63-8E2D-6C0A3B95F718");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Extend", kExtendFeatureObject};
};
