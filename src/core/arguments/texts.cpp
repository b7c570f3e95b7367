#include "core/arguments/texts.h"

#include "core/arguments/variants.h"

bool KxIsNullText(const VARIANT& value) {
  // A client can tie its VARIANTs into a ring, so the nesting is followed only this far.
  constexpr int kDeepestNesting = 16;
  const VARIANT* held = &value;
  for (int depth = 0; held && held->vt == (VT_BYREF | VT_VARIANT); ++depth) {
    held = depth < kDeepestNesting ? held->pvarVal : nullptr;
  }
  return held && ((held->vt == VT_BSTR && !held->bstrVal) ||
                  (held->vt == (VT_BYREF | VT_BSTR) && held->pbstrVal && !*held->pbstrVal));
}

HRESULT KxGetStringOrLong(const VARIANT& value, LONG& number, std::wstring& text, bool* isText) {
  bool unwanted = false;
  return KxUtil::GetStringOrLong(value, text, number, isText ? *isText : unwanted);
}

HRESULT KxGetStringOrDouble(const VARIANT& value, double& number, std::wstring& text) {
  bool isText = false;
  return KxUtil::GetStringOrDouble(value, text, number, isText);
}

namespace {

template <class Number, class Reader>
HRESULT KeepTextApart(const VARIANT& value, Number& number, std::optional<std::wstring>& text,
                      Reader read) {
  text.reset();
  std::wstring given;
  bool isText = false;
  KX_TRY(read(value, given, number, isText));
  if (isText) {
    text = std::move(given);
  }
  return S_OK;
}

}  // namespace

HRESULT KxGetStringOrLong(const VARIANT& value, LONG& number, std::optional<std::wstring>& text) {
  return KeepTextApart(value, number, text, KxUtil::GetStringOrLong);
}

HRESULT KxGetStringOrDouble(const VARIANT& value, double& number,
                            std::optional<std::wstring>& text) {
  return KeepTextApart(value, number, text, KxUtil::GetStringOrDouble);
}

HRESULT KxVariantToString(const VARIANT& value, std::wstring& text) {
  KX_REQUIRE(!KxIsMissing(value), KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kNotGiven));
  CComVariant plain;
  KX_TRY(KxUtil::DereferenceVariant(value, plain));
  KX_REQUIRE(!KxIsNullText(value),
             KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven, L"a null text"));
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
