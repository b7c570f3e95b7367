#include "annotations/gdt/dimensions/dimension_tolerance.h"

#include <cwchar>

#include "core/arguments/variants.h"
#include "parameters/tolerance_types.h"
#include "platform/atl/com_bstr.h"

namespace {

// A number, or a text kept as it is; E_INVALIDARG for a null text, and what a failing
// conversion gives for anything else.
HRESULT ReadSide(const VARIANT& value, double& number, std::wstring& text) {
  const VARIANT* given = &value;
  while (given->vt == (VT_BYREF | VT_VARIANT) && given->pvarVal) {
    given = given->pvarVal;
  }
  if (given->vt == VT_BSTR || given->vt == (VT_BYREF | VT_BSTR)) {
    KX_REQUIRE(given->vt == VT_BSTR || given->pbstrVal, E_INVALIDARG);
    const BSTR string = given->vt == VT_BSTR ? given->bstrVal : *given->pbstrVal;
    KX_REQUIRE(string, E_INVALIDARG);
    text = string;
    number = 0;
    return S_OK;
  }
  KX_TRY(KxConvertVariant(*given, number));
  text.clear();
  return S_OK;
}

HRESULT GetSide(double value, const std::wstring& text, double* result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(text.empty(), E_UNEXPECTED);
  *result = value;
  return S_OK;
}

}  // namespace

HRESULT KxToleranceValueOf(double value, const std::wstring& text, double& number) {
  if (text.empty()) {
    number = value;
    return S_OK;
  }
  wchar_t* end = nullptr;
  number = std::wcstod(text.c_str(), &end);
  while (end && *end == L' ') {
    ++end;
  }
  return end && *end == 0 && end != text.c_str() ? S_OK : E_INVALIDARG;
}

HRESULT CKxTransientModelDimensionTolerance::get_Parent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  return OwnerAs<KxObject>().QueryInterface(IID_IDispatch, reinterpret_cast<void**>(result));
}

HRESULT CKxTransientModelDimensionTolerance::get_ToleranceType(ToleranceTypeEnum* type) {
  KX_CLEAR_OUT(type);
  const KxToleranceTypeRow* row = KxToleranceTypeOfMethod(pending_.tolerance.method);
  KX_REQUIRE(row, E_UNEXPECTED);
  *type = row->code;
  return S_OK;
}

HRESULT CKxTransientModelDimensionTolerance::get_Upper(double* upper) {
  return GetSide(pending_.tolerance.upper, pending_.upperText, upper);
}

HRESULT CKxTransientModelDimensionTolerance::get_Lower(double* lower) {
  return GetSide(pending_.tolerance.lower, pending_.lowerText, lower);
}

HRESULT CKxTransientModelDimensionTolerance::get_HoleTolerance(BSTR* fit) {
  KX_CLEAR_OUT(fit);
  return CopyToBstr(pending_.tolerance.holeFit, fit);
}

HRESULT CKxTransientModelDimensionTolerance::get_ShaftTolerance(BSTR* fit) {
  KX_CLEAR_OUT(fit);
  return CopyToBstr(pending_.tolerance.shaftFit, fit);
}

HRESULT CKxTransientModelDimensionTolerance::SetMethod(int method) {
  pending_ = {};
  pending_.tolerance.method = method;
  return S_OK;
}

HRESULT CKxTransientModelDimensionTolerance::SetToDefault() {
  return SetMethod(DUxDimTolerance::kStyle);
}

HRESULT CKxTransientModelDimensionTolerance::SetToMin() {
  return SetMethod(DUxDimTolerance::kMinimum);
}

HRESULT CKxTransientModelDimensionTolerance::SetToMax() {
  return SetMethod(DUxDimTolerance::kMaximum);
}

HRESULT CKxTransientModelDimensionTolerance::SetToType31245() {
  return SetMethod(DUxDimTolerance::kBasic);
}

HRESULT CKxTransientModelDimensionTolerance::SetToMethod2() {
  return SetMethod(DUxDimTolerance::kPlain);
}

// The arguments are read before the request is replaced, so that a refused call keeps it.
HRESULT CKxTransientModelDimensionTolerance::SetToSymmetric(VARIANT value) {
  KxPendingTolerance pending;
  KX_TRY(ReadSide(value, pending.tolerance.upper, pending.upperText));
  pending.tolerance.lower = pending.tolerance.upper;
  pending.lowerText = pending.upperText;
  pending.tolerance.method = DUxDimTolerance::kSymmetric;
  pending_ = pending;
  return S_OK;
}

HRESULT CKxTransientModelDimensionTolerance::SetToDeviation(VARIANT upper, VARIANT lower) {
  return SetToLimits(kDeviationTolerance, upper, lower);
}

HRESULT CKxTransientModelDimensionTolerance::SetToLimitsStacked(VARIANT upper, VARIANT lower) {
  return SetToLimits(kLimitsStackedTolerance, upper, lower);
}

HRESULT CKxTransientModelDimensionTolerance::SetToLimits(ToleranceTypeEnum type, VARIANT upper,
                                                         VARIANT lower) {
  KX_REQUIRE(type == kDeviationTolerance || type == kLimitsStackedTolerance ||
                 type == kLimitsLinearTolerance,
             E_INVALIDARG);
  KxPendingTolerance pending;
  KX_TRY(ReadSide(upper, pending.tolerance.upper, pending.upperText));
  KX_TRY(ReadSide(lower, pending.tolerance.lower, pending.lowerText));
  pending.tolerance.method = *KxToleranceTypeOf(type)->method;
  pending_ = pending;
  return S_OK;
}

HRESULT CKxTransientModelDimensionTolerance::SetToFits(ToleranceTypeEnum type, BSTR holeFit,
                                                       BSTR shaftFit) {
  KX_REQUIRE(type >= kFitsStackedTolerance && type <= kFitWithDeviationsTolerance, E_INVALIDARG);
  KxPendingTolerance pending;
  pending.tolerance.method = *KxToleranceTypeOf(type)->method;
  pending.tolerance.holeFit = holeFit ? holeFit : L"";
  pending.tolerance.shaftFit = shaftFit ? shaftFit : L"";
  pending_ = pending;
  return S_OK;
}
