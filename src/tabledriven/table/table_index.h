#pragma once

#include <string>

#include "platform/atl/com_ptr.h"
#include "platform/com.h"

// How a client names a row or a column of a table: by text, by object or by number.
struct KxTableIndex {
  enum class Kind { kText, kObject, kNumber };

  Kind kind = Kind::kNumber;
  std::wstring text;
  CComPtr<IDispatch> object;
  LONG number = 0;
};

// Whether the value is a text, itself or by reference, and no array.
bool KxIsTableText(const VARIANT& value);

// The same for a Boolean.
bool KxIsTableBoolean(const VARIANT& value);

// Sorts the value into a text, an object or a number; a conversion failure is returned.
HRESULT KxReadTableIndex(const VARIANT& value, KxTableIndex& index);

// The forms of "not given" that the tables' members tell apart. Neither is `KxIsMissing`.
// Empty, null, or an error that says the argument was left out:
bool KxIsIndexLeftOut(const VARIANT& value);
// An error of any code:
bool KxIsAnyError(const VARIANT& value);
