#pragma once

// A value of an automation type at some address: in a VARIANT, behind one, or in an array.

#include "platform/posix/automation.h"

/// The bytes that a value of the type takes; 0 for a type that has no values.
std::size_t StoredSize(VARTYPE type);

/// Makes `target`, which owns nothing, an independent copy of `source`.
HRESULT CopyStoredValue(VARTYPE type, const void* source, void* target);

/// Frees what the value owns.
HRESULT FreeStoredValue(VARTYPE type, void* value);
