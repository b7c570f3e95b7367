#pragma once

#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"
#include "apikit/get_value.h"
#include "platform/com.h"

struct IKxReferenceKey;

// Bodies that many members share. A member calls one and does nothing else.

constexpr HRESULT KxNotImplemented() {
  return E_NOTIMPL;
}

constexpr HRESULT KxAlwaysFail() {
  return E_FAIL;
}

// For something that objects of the class never have.
template <class Interface>
HRESULT KxGetNullObject(Interface** result) {
  return KxGetValue(nullptr, result);
}

template <class Interface>
HRESULT KxGetNullObjectNotImplemented(Interface** result) {
  KX_CLEAR_OUT(result);
  return E_NOTIMPL;
}

// The two halves of a flag that must stay off.
inline HRESULT KxGetVariantFalse(VARIANT_BOOL* result) {
  return KxGetFlag(false, result);
}

inline HRESULT KxPutFalseOnly(VARIANT_BOOL value) {
  KX_REQUIRE(value == VARIANT_FALSE,
             KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kOutOfRange, L"False alone"));
  return S_OK;
}

HRESULT KxGetApplication(IDispatch** result);

HRESULT KxGetReferenceKey(IKxReferenceKey& object, SAFEARRAY** key, LONG keyContext);

// Hands out an object that may be missing, which gives S_OK and null.
template <class Pointer, class Interface>
HRESULT KxHandOutOrNull(const Pointer& object, Interface** result) {
  KX_CLEAR_OUT(result);
  return object ? object->QueryInterface(IidOf<Interface>(), reinterpret_cast<void**>(result))
                : S_OK;
}
