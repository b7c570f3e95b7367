#pragma once

#include <string_view>

#include "apikit/argument_refusal.h"
#include "platform/com.h"

// Answers `failure`. When what failed said nothing of why, it says what `fault` says of
// `argument`; a reason that was given stands.
HRESULT KxExplainRefusal(HRESULT failure, std::wstring_view argument, KxArgumentFault fault,
                         std::wstring_view detail = {});
