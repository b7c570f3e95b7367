#pragma once

#include "platform/com.h"
#include "platform/export.h"
#include "platform/interface_id.h"

// The type library that describes every automation interface to clients.
namespace KxTypeLib {

inline constexpr GUID kLibraryId = KxGuid("D98A091D-3A0F-4C3E-B36E-61F62068D488");
inline constexpr wchar_t kLibraryName[] = L"Calvora";
// It lies next to the host, and is found there without registration.
inline constexpr wchar_t kFileName[] = L"calvora.tlb";
inline constexpr WORD kMajorVersion = 1;
inline constexpr WORD kMinorVersion = 0;

// A new reference to the description of an interface, asked of the library on each call; false
// and null when there is none. The library is loaded once and kept with what it describes, so
// that a script's `TypeName` of an object costs no read of the file.
KX_HOST_API bool GetTypeInfo(REFGUID library, REFIID iid, ITypeInfo** result, WORD majorVersion,
                             WORD minorVersion);

// The position of an interface in the library, counted from 1; 0 when it is not there.
KX_HOST_API ULONG IndexOf(REFIID iid);

}  // namespace KxTypeLib
