#pragma once

#include <string>
#include <vector>

#include "platform/com.h"

// A zero-based array with one element for each text, and so with none for no texts.
HRESULT KxMakeTextArray(const std::vector<std::wstring>& texts, SAFEARRAY** result);

// E_INVALIDARG unless the array holds BSTRs in one dimension. A null element is an empty text.
HRESULT KxReadTextArray(SAFEARRAY* array, std::vector<std::wstring>& texts);
