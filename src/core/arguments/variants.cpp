#include "core/arguments/variants.h"

#include <cmath>

#include "platform/atl/com_bstr.h"

namespace {

HRESULT Convert(const VARIANT& value, VARTYPE type, CComVariant& converted) {
  KX_TRY(KxUtil::DereferenceVariant(value, converted));
  const HRESULT changed = converted.ChangeType(type);
  return SUCCEEDED(changed) ? changed : KxRefuseConversion(changed, type, {});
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
  KX_REQUIRE(std::isfinite(converted.dblVal),
             KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotFinite));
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
