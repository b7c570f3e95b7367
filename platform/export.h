#pragma once

// KX_HOST_API marks what the reference host exports; both builds hide all else.

#if !defined(_WIN32)
#define KX_HOST_API __attribute__((visibility("default")))
#elif defined(KX_BUILDING_HOST)
#define KX_HOST_API __attribute__((dllexport))
#else
// The linker imports by itself, and without `dllimport` inline members stay inline.
#define KX_HOST_API
#endif
