#include "core/arguments/texts.h"

#include "core/arguments/variants.h"

namespace {

// Asked of the client's own VARIANT, since a copy holds an empty text in place of a null one.
bool IsNullText(const VARIANT& value) {
  const VARIANT& held = value.vt == (VT_BYREF | VT_VARIANT) ? *value.pvarVal : value;
  return (held.vt == VT_BSTR && !held.bstrVal) ||
         (held.vt == (VT_BYREF | VT_BSTR) && !*held.pbstrVal);
}

}  // namespace

HRESULT KxGetStringOrLong(const VARIANT& value, LONG& number, std::wstring& text, bool* isText) {
  bool unwanted = false;
  return KxUtil::GetStringOrLong(value, text, number, isText ? *isText : unwanted);
}

HRESULT KxGetStringOrDouble(const VARIANT& value, double& number, std::wstring& text) {
  bool isText = false;
  return KxUtil::GetStringOrDouble(value, text, number, isText);
}

HRESULT KxVariantToString(const VARIANT& value, std::wstring& text) {
  KX_REQUIRE(!KxIsMissing(value), E_FAIL);
  CComVariant plain;
  KX_TRY(KxUtil::DereferenceVariant(value, plain));
  KX_REQUIRE(!IsNullText(value), E_INVALIDARG);
  return KxConvertVariant(plain, text);
}

HRESULT KxGetOptionalDoubleOrText(const VARIANT& value, double& number, std::wstring& text) {
  if (KxIsMissing(value)) {
    return S_OK;
  }
  CComVariant plain;
  KX_TRY(KxUtil::DereferenceVariant(value, plain));
  return plain.vt == VT_BSTR ? KxVariantToString(value, text) : KxConvertVariant(plain, number);
}
