#pragma once

// What differs between the builds in type information: Windows has type library files and a far
// larger ITypeInfo.

#include <filesystem>

#include "platform/com.h"

#ifdef _WIN32
#include "platform/windows/late_binding_type_info.h"
inline constexpr bool kHasTypeLibraryFiles = true;
#else
using LateBindingTypeInfo = ITypeInfo;
inline constexpr bool kHasTypeLibraryFiles = false;
#endif

// These are defined only where `kHasTypeLibraryFiles`.

// Reads an interface's description from a type library file, which need not be registered.
HRESULT LoadTypeInfo(const std::filesystem::path& file, REFIID iid, ITypeInfo** result);

// The same from a file that is read once and kept loaded while the process runs, for a library
// whose file does not change: OLE reads a whole file each time that it loads it, and drops it
// with its last description.
HRESULT LoadKeptTypeInfo(const std::filesystem::path& file, REFIID iid, ITypeInfo** result);

// The half of a dual interface's description that has the slots, through which OLE invokes.
HRESULT GetSlotTypeInfo(ITypeInfo& dual, ITypeInfo** result);
