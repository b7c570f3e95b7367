#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/export.h"

// The unit names among the host's string resources.
namespace RDxUnitParserUtil {

// The full name of a unit ("meter") or of a prefix ("milli"); empty for any other id.
KX_HOST_API std::wstring LoadUnitString(std::uint32_t resourceId);

// From the full name of a unit to its symbol. Any other text comes back as it is.
KX_HOST_API std::wstring TranslationBackward(std::wstring_view name);

}  // namespace RDxUnitParserUtil
