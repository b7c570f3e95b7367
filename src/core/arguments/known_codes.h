#pragma once

#include <span>
#include <string_view>

#include "platform/com.h"

// A code that a client passes for an enumeration: E_INVALIDARG, naming the argument, for one that
// is none of the enumeration's `codes`, so that every member taking that enumeration refuses alike.
HRESULT KxRequireKnownCode(LONG code, std::span<const LONG> codes, std::wstring_view argument);
