#pragma once

#include <filesystem>

#include "apikit/description.h"

// What a type library says of itself.
struct LibraryIdentity {
  GUID id;
  const wchar_t* name;
  const wchar_t* help;
  WORD majorVersion;
  WORD minorVersion;
};

// Writes a type library file that holds all of `description`.
HRESULT WriteTypeLibrary(const KxLibraryDescription& description, const LibraryIdentity& identity,
                         const std::filesystem::path& file);
