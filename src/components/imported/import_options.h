#pragma once

#include <string_view>

// Reading and writing a translator's numbered options, each in the kind that the translator
// keeps it in; and the file names that clients give.

#include <string>

#include "compmodel/imports.h"
#include "idl/components/imported.h"

namespace KxImportOption {

// False where the option cannot be read as that kind.
bool ReadFlag(const FWxImportOptions& options, LONG key, bool& value);
bool ReadNumber(const FWxImportOptions& options, LONG key, LONGLONG& value);
bool ReadText(const FWxImportOptions& options, LONG key, std::wstring& value);

// False where the translator refuses the value.
bool SetBool(FWxImportOptions& options, LONG key, bool value);      // VT_BOOL
bool SetShort(FWxImportOptions& options, LONG key, bool value);     // VT_I2, -1 or 0
bool SetLong(FWxImportOptions& options, LONG key, LONG value);      // VT_I4
bool SetWide(FWxImportOptions& options, LONG key, LONGLONG value);  // VT_I8
bool SetText(FWxImportOptions& options, LONG key, const std::wstring& value);

// Options 22 and 23, which say how the surfaces of a model are stitched: E_FAIL where either
// cannot be read; E_INVALIDARG for a code of no kind, E_FAIL where a set is refused, which
// leaves option 22 set.
HRESULT GetSurfaceHandling(const FWxImportOptions& options, ImportedSurfaceHandlingEnum* result);
HRESULT SetSurfaceHandling(FWxImportOptions& options, LONG code);

}  // namespace KxImportOption

// The name of a document or seeded file that a client gives: E_INVALIDARG for a null or empty
// name, and for one that holds a NUL, which the host would cut short.
HRESULT KxReadFileName(BSTR given, std::wstring_view argument, std::wstring& name);
