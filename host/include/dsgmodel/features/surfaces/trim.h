#pragma once

#include "dsgmodel/feature.h"
#include "idl/features/surfaces/trim.h"

// Cuts surfaces back to where other geometry meets them. Clients do not make it; it keeps its
// inputs and shapes nothing.
struct RDxTrim {
  static constexpr UTxGUID g_guid = KxGuid("C82E5A17-64B3-4F09-9D2A-71E3B6C0F4D8");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Trim", kTrimFeatureObject};
};
