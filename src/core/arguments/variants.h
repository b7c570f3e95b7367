#pragma once

#include <string>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "apikit/variant_readers.h"
#include "platform/atl/com_ptr.h"
#include "platform/com.h"

// Readers of VARIANT arguments. They look through references and convert as OLE Automation does;
// a failed conversion is returned and leaves the result as it was. Each refusal says why, of the
// argument that the member is about (KxRefuseArgument).

HRESULT KxConvertVariant(const VARIANT& value, bool& result);
HRESULT KxConvertVariant(const VARIANT& value, LONG& result);
// NaN and infinity give E_INVALIDARG.
HRESULT KxConvertVariant(const VARIANT& value, double& result);
HRESULT KxConvertVariant(const VARIANT& value, std::wstring& result);
HRESULT KxConvertVariant(const VARIANT& value, CComPtr<IDispatch>& result);

// A null object stays null; one without the interface gives E_INVALIDARG.
template <class Interface>
HRESULT KxConvertVariant(const VARIANT& value, CComPtr<Interface>& result) {
  CComPtr<IDispatch> object;
  KX_TRY(KxConvertVariant(value, object));
  const CComQIPtr<Interface> typed(object);
  KX_REQUIRE(
      typed || !object,
      KxTellRefusedValue(KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kWrongKind), value));
  result = typed;
  return S_OK;
}

// `result` holds the default, which it keeps when the client left the argument out.
template <class Value>
HRESULT KxReadOptional(const VARIANT& value, Value& result) {
  return KxIsMissing(value) ? S_OK : KxConvertVariant(value, result);
}

// An argument that was left out gives E_INVALIDARG, and so does a null object.
template <class Value>
HRESULT KxReadRequired(const VARIANT& value, Value& result) {
  const auto notGiven = [&] {
    return KxTellRefusedValue(KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven),
                              value);
  };
  KX_REQUIRE(!KxIsMissing(value), notGiven());
  KX_TRY(KxConvertVariant(value, result));
  if constexpr (requires { result.p; }) {
    KX_REQUIRE(result, notGiven());
  }
  return S_OK;
}
