#pragma once

// Calls of the COM runtime, the shell and the C runtime of Windows.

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

inline constexpr unsigned int _MCW_EM = 0x0008001F;
inline constexpr unsigned int _EM_INEXACT = 0x00000001;
inline constexpr unsigned int _EM_UNDERFLOW = 0x00000002;
inline constexpr unsigned int _EM_OVERFLOW = 0x00000004;
inline constexpr unsigned int _EM_ZERODIVIDE = 0x00000008;
inline constexpr unsigned int _EM_INVALID = 0x00000010;
inline constexpr unsigned int _EM_DENORMAL = 0x00080000;

inline constexpr unsigned int _MCW_RC = 0x00000300;
inline constexpr unsigned int _RC_NEAR = 0x00000000;
inline constexpr unsigned int _RC_DOWN = 0x00000100;
inline constexpr unsigned int _RC_UP = 0x00000200;
inline constexpr unsigned int _RC_CHOP = 0x00000300;

/// Sets the bits of the floating-point control word that `mask` selects, and reports the word.
int _controlfp_s(unsigned int* current, unsigned int value, unsigned int mask);
