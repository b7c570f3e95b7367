#pragma once

#include "basekit/guid.h"
#include "platform/interface_id.h"

// The kind of feature that unrolls a sheet-metal part.
struct MBxFlatPattern {
  static constexpr UTxGUID g_guid = KxGuid("A707DEF0-247A-4C3D-8436-4B8A206F7D49");
};

class RDxFragment;

// The flat pattern of a sheet-metal part, which its database offers. This host unfolds the part
// in a representation of its own and keeps no features for it apart, so no fragment is its.
class IFxFlatPattern {
 public:
  static constexpr UTxGUID kId = KxGuid("3E5D7A21-6B0C-4F98-A4D2-9C1B7E0F5A63");

  // Whether the fragment holds the features of the flat pattern.
  bool IsFlatPatternFragment(const RDxFragment&) const { return false; }
};
