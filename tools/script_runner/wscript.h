#pragma once

#include <string>
#include <vector>

#include "platform/atl/com_ptr.h"
#include "tools/script_runner/script_events.h"

/// The object that scripts know as `WScript`, with `Echo`, `Quit`, `Arguments` and
/// `ConnectObject`, whose connections `events` keeps.
CComPtr<IDispatch> MakeWScript(const std::vector<std::wstring>& scriptArguments,
                               ScriptEvents& events);
