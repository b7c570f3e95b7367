#pragma once

#include <string_view>

#include "platform/com.h"
#include "platform/export.h"

// S_OK for a count of decimals that numbers may be shown with; else E_INVALIDARG, which says the
// range of the `argument`.
KX_HOST_API HRESULT KxRequirePrecision(LONG precision, std::wstring_view argument);
