#pragma once

// Calls of the COM runtime and the shell of Windows.

#include "platform/posix/types.h"

struct ICreateErrorInfo;
struct IErrorInfo;

void* CoTaskMemAlloc(std::size_t size);
void CoTaskMemFree(void* memory);

/// Reads "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}". Null reads as CLSID_NULL.
HRESULT CLSIDFromString(LPCOLESTR text, CLSID* clsid);
/// Gives the characters written, the terminator among them, or 0 if they do not fit.
int StringFromGUID2(REFGUID guid, LPOLESTR text, int capacity);

BOOL PathFileExistsW(LPCWSTR path);
/// Points at the extension's dot, or at the terminator if there is none.
wchar_t* PathFindExtensionW(LPCWSTR path);

// Each thread keeps the error object of the last call that failed with one. One module of the
// process defines these, so that all modules read and write the same object. `reserved` is 0.
[[gnu::visibility("default")]] HRESULT CreateErrorInfo(ICreateErrorInfo** created);
/// Replaces the thread's error object; null forgets it.
[[gnu::visibility("default")]] HRESULT SetErrorInfo(ULONG reserved, IErrorInfo* error);
/// Hands out the thread's error object and forgets it; S_FALSE and null when there is none.
[[gnu::visibility("default")]] HRESULT GetErrorInfo(ULONG reserved, IErrorInfo** error);
