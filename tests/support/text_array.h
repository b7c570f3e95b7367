#pragma once

#include <initializer_list>

#include "platform/atl/com_safe_array.h"
#include "platform/atl/com_variant.h"

// A one-dimensional array of texts, as a client hands one over.
inline CComVariant TextArray(std::initializer_list<const wchar_t*> values) {
  CComSafeArray<BSTR> texts(static_cast<ULONG>(values.size()));
  LONG index = 0;
  for (const wchar_t* value : values)
    texts[index++] = SysAllocString(value);
  CComVariant array;
  array.vt = VT_ARRAY | VT_BSTR;
  array.parray = texts.Detach();
  return array;
}
