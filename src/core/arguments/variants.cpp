#include "core/arguments/variants.h"

#include <cmath>

#include "platform/atl/com_bstr.h"

namespace {

HRESULT Convert(const VARIANT& value, VARTYPE type, CComVariant& converted) {
  KX_TRY(KxUtil::DereferenceVariant(value, converted));
  return converted.ChangeType(type);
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
  KX_REQUIRE(std::isfinite(converted.dblVal), E_INVALIDARG);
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
