#pragma once

#include <string>
#include <string_view>
#include <utility>

// Datums, datum features, datum reference frames and tolerance features.
#include "annomodel/gdt.h"

namespace DUx3dAnnotationUtil {

// The client of the tolerance features that only carry freely written frames.
inline constexpr std::wstring_view kUnrestrictedGDnTCLSID =
    L"{2049EA44-110A-42BA-A0D8-4880D0A511B2}";

inline bool IsUnrestrictedGDnTCLSID(std::wstring_view clientId) {
  return clientId == kUnrestrictedGDnTCLSID;
}

}  // namespace DUx3dAnnotationUtil
