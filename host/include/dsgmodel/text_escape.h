#pragma once

#include <string>
#include <string_view>

#include "platform/export.h"

// What texts of the design model share.
struct KX_HOST_API TXTxBaseUtil {
  // The text as a formatted text holds it: its markup characters written as "&amp;", "&lt;" and
  // "&gt;", backslashes as they are. False when nothing needed escaping.
  static bool EscapeSpecialChars(std::wstring_view text, std::wstring& escaped);
};
