#include "core/arguments/value_or_text.h"

#include <cmath>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/variant_readers.h"
#include "core/arguments/objects.h"
#include "core/arguments/texts.h"
#include "idl/parameters/parameter.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"

namespace {

HRESULT ReadNumber(const CComVariant& plain, bool onlyNumbers, KxFeatureValue& result) {
  if (onlyNumbers) {
    std::wstring text;
    double number = 0;
    bool isText = false;
    KX_TRY(KxUtil::GetStringOrDouble(plain, text, number, isText));
    result = {number, std::move(text)};
    return S_OK;
  }
  CComVariant number;
  const HRESULT converted = number.ChangeType(VT_R8, &plain);
  KX_REQUIRE(SUCCEEDED(converted),
             KxRefuseUnconverted(converted, plain, VT_R8, L"a number or a text", L"nor a text"));
  KX_REQUIRE(std::isfinite(number.dblVal),
             KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotFinite));
  result = {number.dblVal, {}};
  return S_OK;
}

HRESULT ReadParameterName(IUnknown* object, KxFeatureValue& result) {
  const CComQIPtr<Parameter> parameter(object);
  KX_REQUIRE(parameter && KxGetInternalObject(object),
             KxRefuseMissingNode(E_FAIL, object, {}, L"a parameter is needed"));
  CComBSTR name;
  KX_TRY(parameter->get_Name(&name));
  result = {0, std::wstring(name.View())};
  return S_OK;
}

HRESULT ReadParameterValue(IUnknown* object, KxFeatureValue& result) {
  const CComQIPtr<Parameter> parameter(object);
  KX_REQUIRE(parameter, KxRefuseMissingNode(E_FAIL, object, {}, L"a parameter is needed"));
  CComVariant value;
  KX_TRY(KxExplainFailedRead(parameter->get_Value(&value), object));
  return ReadNumber(value, true, result);
}

}  // namespace

namespace {

HRESULT ReadValueOrText(const VARIANT& value, const KxValueOrTextRules& rules,
                        KxFeatureValue& result) {
  using Missing = KxValueOrTextRules::Missing;
  using Objects = KxValueOrTextRules::Objects;
  if (KxIsMissing(value) && rules.missing != Missing::kConverted) {
    return rules.missing == Missing::kKept
               ? S_OK
               : KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven);
  }
  CComVariant plain;
  KX_TRY(KxUtil::DereferenceVariant(value, plain));
  if (plain.vt == VT_BSTR) {
    KX_REQUIRE(rules.nullTextIsEmpty || !KxIsNullText(value),
               KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven, L"a null text"));
    result = {0, std::wstring(BstrView(plain.bstrVal))};
    return S_OK;
  }
  const bool isObject = plain.vt == VT_DISPATCH || plain.vt == VT_UNKNOWN;
  if (isObject && rules.objects != Objects::kConverted) {
    IUnknown* object = plain.vt == VT_DISPATCH ? plain.pdispVal : plain.punkVal;
    return rules.objects == Objects::kParameterName ? ReadParameterName(object, result)
                                                    : ReadParameterValue(object, result);
  }
  return ReadNumber(plain, rules.onlyNumbers, result);
}

}  // namespace

HRESULT KxReadValueOrText(const VARIANT& value, const KxValueOrTextRules& rules,
                          KxFeatureValue& result) {
  return KxTellRefusedValue(ReadValueOrText(value, rules, result), value);
}

HRESULT KxReadFeatureValue(const VARIANT& value, KxFeatureValue& result) {
  return KxReadValueOrText(value, kHostValueRules, result);
}

HRESULT KxReadOptionalFeatureValue(const VARIANT& value, double fallback, KxFeatureValue& result) {
  KxFeatureValue read{fallback, {}};
  KX_TRY(KxReadValueOrText(value, kOptionalHostValueRules, read));
  result = std::move(read);
  return S_OK;
}
