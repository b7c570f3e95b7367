#pragma once

#include <type_traits>

#include "apikit/early_return.h"

// The body of a getter that hands out a plain value.
template <class Value>
HRESULT KxGetValue(std::type_identity_t<Value> value, Value* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = value;
  return S_OK;
}

inline HRESULT KxGetFlag(bool flag, VARIANT_BOOL* result) {
  return KxGetValue(flag ? VARIANT_TRUE : VARIANT_FALSE, result);
}

// KX_CLEAR_OUT for a member with several results: all are cleared that can be.
template <class... Values>
HRESULT KxClearOuts(Values*... results) {
  (KxGetValue({}, results), ...);
  return (results && ...) ? S_OK : E_INVALIDARG;
}
