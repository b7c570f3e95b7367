#pragma once

#include "basekit/guid.h"
#include "platform/interface_id.h"

// The kind of feature that unrolls a sheet-metal part.
struct MBxFlatPattern {
  static constexpr UTxGUID g_guid = KxGuid("A707DEF0-247A-4C3D-8436-4B8A206F7D49");
};
