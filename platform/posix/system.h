#pragma once

// Calls of the COM runtime and the shell of Windows.

#include "platform/posix/types.h"

void* CoTaskMemAlloc(std::size_t size);
void CoTaskMemFree(void* memory);

/// Reads "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}". Null reads as CLSID_NULL.
HRESULT CLSIDFromString(LPCOLESTR text, CLSID* clsid);
/// Gives the characters written, the terminator among them, or 0 if they do not fit.
int StringFromGUID2(REFGUID guid, LPOLESTR text, int capacity);

BOOL PathFileExistsW(LPCWSTR path);
/// Points at the extension's dot, or at the terminator if there is none.
wchar_t* PathFindExtensionW(LPCWSTR path);
