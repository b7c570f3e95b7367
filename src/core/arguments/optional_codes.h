#pragma once

// An enumeration code that a client may leave out.

#include <span>

#include "platform/com.h"

struct KxOptionalCodeRules {
  // What an argument left out (VT_EMPTY, VT_NULL, DISP_E_PARAMNOTFOUND) gives.
  LONG fallback = 0;
  // The codes taken; any other is E_INVALIDARG. Empty takes every code.
  std::span<const LONG> allowed = {};
  // Only a 32-bit integer is a code; anything else is E_INVALIDARG, unconverted.
  bool exactType = false;
  // A value that does not convert gives the conversion's failure, rather than E_INVALIDARG.
  bool conversionFailurePassed = false;
};

// On failure `code` keeps what it held.
HRESULT KxReadOptionalCode(const VARIANT& value, const KxOptionalCodeRules& rules, LONG& code);
