#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/com.h"

// The position, from 0, of the item that a client's index names among items that may share
// names: a string is a name, matched without regard to case, or a name followed by a number N
// above 1 for the Nth item of that name; anything else is a position counted from 1. A string
// that holds a number is a name. E_INVALIDARG for no such item; a VARIANT that cannot be read as
// a position gives the reason. With `numbered` false a name is matched only as it stands.
HRESULT KxFindNameOrPosition(const VARIANT& index, const std::vector<std::wstring>& names,
                             std::size_t& position, bool numbered = true);
