#pragma once

// The Windows headers, less the macros that would take names of ours (`GetObject`, `Arc`, `min`).

#define NOGDI
#define NO_SHLWAPI_GDI
#define UNICODE
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif

#include <windows.h>

#include <ocidl.h>
#include <ole2.h>
#include <olectl.h>
#include <shlwapi.h>

#undef GetClassName
#undef GetCurrentTime
#undef GetMessage
