#include "apikit/argument_refusal.h"
#include "apikit/name_value_map.h"
#include "core/arguments/variants.h"
#include "parameters/parameters.h"
#include "parameters/services.h"
#include "parameters/text_array.h"
#include "parameters/units/units_of_measure.h"

namespace {

template <class Result>
HRESULT AskUnitsOfMeasure(CCalvoraPvtFactory& factory,
                          HRESULT (CKxUnitsOfMeasure::*member)(BSTR, const VARIANT&,
                                                               const KxUnitArgumentNames&, Result*),
                          BSTR expression, const VARIANT& unit, Result* result) {
  CComPtr<CKxUnitsOfMeasure> units;
  KX_TRY(factory.PerDocument(units));
  return (units.p->*member)(expression, unit, {.unit = L"units"}, result);
}

HRESULT GetNameStrings(const CCalvoraPvtFactory& factory, BSTR name,
                       std::vector<std::wstring>& names) {
  KX_REQUIRE(!BstrView(name).empty(),
             KxRefuseArgument(E_INVALIDARG, L"name", KxArgumentFault::kEmpty));
  return KxCallParameterFactory(factory, &IKxParameterFactory::GetNameStrings, KxServiceText(name),
                                names);
}

}  // namespace

HRESULT CKxParameters::GetValueFromExpression(BSTR expression, VARIANT units, double* value) {
  return AskUnitsOfMeasure(*Factory(), &CKxUnitsOfMeasure::ValueFromExpression, expression, units,
                           value);
}

HRESULT CKxParameters::GetVariantValueFromExpression(BSTR expression, VARIANT units,
                                                     VARIANT* value) {
  return AskUnitsOfMeasure(*Factory(), &CKxUnitsOfMeasure::VariantValueFromExpression, expression,
                           units, value);
}

HRESULT CKxParameters::IsExpressionValid(BSTR expression, VARIANT units, VARIANT_BOOL* valid) {
  return AskUnitsOfMeasure(*Factory(), &CKxUnitsOfMeasure::ExpressionValid, expression, units,
                           valid);
}

HRESULT CKxParameters::TestParameterName(BSTR name, VARIANT options) {
  VARIANT_BOOL taken = VARIANT_FALSE;
  return TestParameterNameEx(name, &taken, options);
}

HRESULT CKxParameters::TestParameterNameEx(BSTR name, VARIANT_BOOL* taken, VARIANT options) {
  KX_CLEAR_OUT(taken);
  KX_REQUIRE(!BstrView(name).empty(),
             KxRefuseArgument(E_INVALIDARG, L"name", KxArgumentFault::kEmpty));

  CComPtr<NameValueMap> map;
  bool allParameters = true;
  KX_TRY(KxReadOptional(options, map));
  KxNameValueMapUtil::GetValue(map, L"AllParameters", allParameters);

  const HRESULT result = KxCallParameterFactory(*Factory(), &IKxParameterFactory::TestName,
                                                KxServiceText(name), !allParameters);
  KxGetFlag(result == S_FALSE, taken);
  return result;
}

HRESULT CKxParameters::QueryParameterName(BSTR name) {
  std::vector<std::wstring> names;
  return GetNameStrings(*Factory(), name, names);
}

HRESULT CKxParameters::GetParameterNameStrings(BSTR name, SAFEARRAY** names) {
  KX_CLEAR_OUT(names);
  std::vector<std::wstring> found;
  KX_TRY(GetNameStrings(*Factory(), name, found));
  return KxMakeTextArray(found, names);
}
