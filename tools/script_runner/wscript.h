#pragma once

#include <string>
#include <vector>

#include "platform/atl/com_ptr.h"
#include "tools/script_runner/script_events.h"

/// The object that scripts know as `WScript`, with `Echo`, `Quit`, `Arguments`,
/// `ConnectObject`, whose connections `events` keeps, and the script's `ScriptFullName` (the
/// full path of the file at `scriptPath`) and `ScriptName` (the file's name).
CComPtr<IDispatch> MakeWScript(const std::wstring& scriptPath,
                               const std::vector<std::wstring>& scriptArguments,
                               ScriptEvents& events);
