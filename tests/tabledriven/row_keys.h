#pragma once

#include <vector>

#include "support/host_test.h"

// Whether the document binds the key to the very object that a client holds.
inline bool KeyFindsObject(const TestDocument& document, const std::vector<BYTE>& key,
                           const Late& object) {
  const CComPtr<IDispatch> bound = document.Bind(key);
  return bound && CComQIPtr<IUnknown>(bound) == object.As<IUnknown>();
}
