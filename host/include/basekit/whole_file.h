#pragma once

#include <cstddef>
#include <string>

#include "platform/com.h"
#include "platform/export.h"

// Files that the host reads or writes whole, named by clients. A name with a NUL in it names no
// file; only a regular file is read or replaced.

// Writes the text to a new file beside the target, which takes its place only when it is
// complete; E_INVALIDARG for a name that names no file, E_FAIL when it cannot be written, as for
// a name that holds a character that no file's name may hold where the product runs. Each says why.
KX_HOST_API HRESULT KxWriteWholeFile(const std::wstring& fileName, const std::string& text);

// The bytes of a regular file of at most `limit` bytes; false for any other.
KX_HOST_API bool KxReadWholeFile(const std::wstring& fileName, std::size_t limit,
                                 std::string& bytes);
