#pragma once

#include <string_view>

#include "platform/com.h"

// How a reference component reads the name of a file that a client gives as `argument`:
// E_INVALIDARG that says why for none, for an empty one unless `emptyTaken`, and for one that holds
// a NUL before its end, which the host would cut it at.
HRESULT KxRequireFileName(BSTR given, std::wstring_view argument, bool emptyTaken);

// The name of a source that could not be opened, or `failure` as it was explained.
HRESULT KxRefuseSourceName(HRESULT failure, std::wstring_view argument);
