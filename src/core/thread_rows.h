#pragma once

#include <string_view>

#include "platform/com.h"

struct NMxThreadRow;

// A thread as a client names it.
struct KxThreadName {
  std::wstring_view type;
  std::wstring_view designation;
  std::wstring_view threadClass;
  bool internal;
};

// Looks in the table for which the type is an alias, then in that of the type itself.
// E_INVALIDARG for a table that has only threads of the other side; E_FAIL without a row.
HRESULT KxFindThreadRow(const KxThreadName& name, const NMxThreadRow*& row);

// For the makers of straight thread information: E_INVALIDARG for a row of a tapered thread,
// whose information has no straight values to give.
HRESULT KxRequireStraightRow(const NMxThreadRow& row);
