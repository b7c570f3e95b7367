#include "core/arguments/variants.h"

#include <cmath>

#include "apikit/call_boundary.h"
#include "platform/atl/com_bstr.h"

namespace {

// What a value that does not convert is, where one of the type is due.
HRESULT RefuseUnconverted(HRESULT changed, const VARIANT& value, VARTYPE type) {
  switch (type) {
    case VT_R8:
    case VT_I4:
      return KxRefuseUnconverted(changed, value, type, L"a number");
    case VT_BSTR:
      return KxRefuseUnconverted(changed, value, type, L"a text");
    case VT_BOOL:
      return KxRefuseUnconverted(changed, value, type, L"a Boolean");
    default:
      return KxRefuseUnconverted(changed, value, type, L"an object");
  }
}

HRESULT Convert(const VARIANT& value, VARTYPE type, CComVariant& converted) {
  KX_TRY(KxUtil::DereferenceVariant(value, converted));
  const HRESULT changed = converted.ChangeType(type);
  return SUCCEEDED(changed) ? changed
                            : KxTellRefusedValue(RefuseUnconverted(changed, value, type), value);
}

}  // namespace

HRESULT KxConvertVariant(const VARIANT& value, bool& result) {
  CComVariant converted;
  KX_TRY(Convert(value, VT_BOOL, converted));
  result = converted.boolVal != VARIANT_FALSE;
  return S_OK;
}

HRESULT KxConvertVariant(const VARIANT& value, LONG& result) {
  CComVariant converted;
  KX_TRY(Convert(value, VT_I4, converted));
  result = converted.lVal;
  return S_OK;
}

HRESULT KxConvertVariant(const VARIANT& value, double& result) {
  CComVariant converted;
  KX_TRY(Convert(value, VT_R8, converted));
  KX_REQUIRE(
      std::isfinite(converted.dblVal),
      KxTellRefusedValue(KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotFinite), value));
  result = converted.dblVal;
  return S_OK;
}

HRESULT KxConvertVariant(const VARIANT& value, std::wstring& result) {
  CComVariant converted;
  KX_TRY(Convert(value, VT_BSTR, converted));
  result = BstrView(converted.bstrVal);
  return S_OK;
}

HRESULT KxConvertVariant(const VARIANT& value, CComPtr<IDispatch>& result) {
  CComVariant converted;
  KX_TRY(Convert(value, VT_DISPATCH, converted));
  result = converted.pdispVal;
  return S_OK;
}
