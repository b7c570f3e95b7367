#pragma once

#include <string>

#include "platform/com.h"

class CCalvoraPvtFactory;
class FBxPathedObject;
struct Companion;
struct _IKxObjectSupport;

// A row of a table of members is named in its document by a text, the row's key or its member's
// name, and not by a model object: its path, its reference key and its companion follow the
// text, so that they name the row again after the model has changed and changed back.

// The document's text id of the row, of the row's type code. E_FAIL without the document or for
// an empty text; the document's failure to tell its representation is returned.
HRESULT KxGetRowPath(const CCalvoraPvtFactory* factory, const std::wstring& text, LONG type,
                     FBxPathedObject* result);

// The reference key of a row's path: E_FAIL for a path that is no text id.
HRESULT KxGetRowKey(const FBxPathedObject& path, ULONG* size, BYTE** bytes);

// The host's companion of a row, filed under the type code of its path.
HRESULT KxGetRowCompanion(_IKxObjectSupport* row, const CCalvoraPvtFactory* factory,
                          Companion** result);
