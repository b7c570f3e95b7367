#pragma once

#include "basekit/guid.h"
#include "platform/interface_id.h"

// The kind of feature that unrolls a sheet-metal part.
struct MBxFlatPattern {
  static constexpr UTxGUID g_guid = KxGuid("A707DEF0-247A-4C3D-8436-4B8A206F7D49");
};

#include "modelquery/mass_properties.h"

class RDxFragment;

// The flat pattern of a sheet-metal part, which its database offers. This host unfolds the part
// in a representation of its own and keeps no features for it apart, so no fragment is its.
class KX_HOST_API IFxFlatPattern {
 public:
  static constexpr UTxGUID kId = KxGuid("3E5D7A21-6B0C-4F98-A4D2-9C1B7E0F5A63");

  explicit IFxFlatPattern(RDxFragment& part) : part_(part) {}

  // Whether the fragment holds the features of the flat pattern.
  bool IsFlatPatternFragment(const RDxFragment&) const { return false; }

  // What the flat pattern measures: each body a prism of its sheet, its face's profile with the
  // flanges on its edges laid out flat, each bend developed by its unfold method's K-factor to
  // A (R + K T). Nothing is known of a body that has other features, or bends unfolded otherwise.
  MIxMassPropState Calculate() const;

 private:
  RDxFragment& part_;
};
