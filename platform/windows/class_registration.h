#pragma once

#include <string>

#include "platform/com.h"

/// Lets clients create the class by name, served in process by the calling module.
HRESULT RegisterComClass(REFCLSID clsid, const std::wstring& progId);

/// Succeeds also when the class was not registered.
HRESULT UnregisterComClass(REFCLSID clsid, const std::wstring& progId);
