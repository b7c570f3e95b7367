#pragma once

#include "idl/annotations/gdt/codes.h"
#include "platform/com.h"

namespace Kx3daUtil {

// The host's datum feature types 0 to 7 are clients' 0x1D701 to 0x1D708, in order.
inline constexpr int kDatumFeatureTypeCount = 8;

// False for a host type outside 0 to 7.
inline bool ToApiDatumFeatureType(int internal, DatumFeatureTypeEnum& type) {
  if (internal < 0 || internal >= kDatumFeatureTypeCount) {
    return false;
  }
  type = static_cast<DatumFeatureTypeEnum>(kDatumFeatureType0 + internal);
  return true;
}

// False for a value outside 0x1D701 to 0x1D708.
inline bool ToInternalDatumFeatureType(LONG type, int& internal) {
  if (type < kDatumFeatureType0 || type > kDatumFeatureType7) {
    return false;
  }
  internal = static_cast<int>(type - kDatumFeatureType0);
  return true;
}

}  // namespace Kx3daUtil
