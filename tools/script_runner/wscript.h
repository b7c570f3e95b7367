#pragma once

#include <string>
#include <vector>

#include "platform/atl/com_ptr.h"

/// The object that scripts know as `WScript`, with `Echo`, `Quit` and `Arguments`.
CComPtr<IDispatch> MakeWScript(const std::vector<std::wstring>& scriptArguments);
