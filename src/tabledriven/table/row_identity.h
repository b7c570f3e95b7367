#pragma once

#include <cstdint>
#include <string>

#include "platform/com.h"

class CCalvoraPvtFactory;
class FBxPathedObject;
struct Companion;
struct _IKxObjectSupport;

// A row of a table of members is named in its document by a text, the row's key or its member's
// name, and a model state by the id of its representation, not by a model object: their paths,
// reference keys and companions follow the text or the id, so that they name the same row or
// state again after the model has changed and changed back.

// The document's text id of the row, of the row's type code. E_FAIL without the document or for
// an empty text; the document's failure to tell its representation is returned.
HRESULT KxGetRowPath(const CCalvoraPvtFactory* factory, const std::wstring& text, LONG type,
                     FBxPathedObject* result);

// The document's integer id of that number, of that type code. E_FAIL without the document or its
// representation.
HRESULT KxGetIdPath(const CCalvoraPvtFactory* factory, std::uint32_t id, LONG type,
                    FBxPathedObject* result);

// The reference key of such a path: E_FAIL for a path that is neither a text id nor an integer
// id.
HRESULT KxGetNamedKey(const FBxPathedObject& path, ULONG* size, BYTE** bytes);

// The host's companion of a row or state, filed under the type code of its path.
HRESULT KxGetNamedCompanion(_IKxObjectSupport* named, const CCalvoraPvtFactory* factory,
                            Companion** result);
