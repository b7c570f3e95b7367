#include <cmath>

#include "apikit/argument_refusal.h"
#include "core/arguments/texts.h"
#include "core/arguments/variants.h"
#include "paramcore/parameters/real.h"
#include "paramcore/parameters/simple_values.h"
#include "parameters/parameter/driving_expression.h"
#include "parameters/parameter/real_parameter.h"
#include "parameters/services.h"
#include "parameters/units/unit_scope.h"
#include "parameters/units/units_of_measure.h"
#include "parameters/units/value_text.h"
#include "platform/number_text.h"

namespace {

constexpr int kDecimalsOfNumberAsText = 6;
constexpr double kSmallestTrueNumber = 1e-8;

HRESULT SetTextValue(const CCalvoraPvtFactory& factory, RDxScalar& parameter,
                     const std::wstring& text) {
  return KxCallParameterFactory(factory, &IKxParameterFactory::SetTextValue, parameter, text);
}

HRESULT SetBooleanValue(const CCalvoraPvtFactory& factory, RDxScalar& parameter, bool value) {
  return KxCallParameterFactory(factory, &IKxParameterFactory::SetBooleanValue, parameter, value);
}

// Only a whole number is taken for a code.
HRESULT ReadNewUnit(CCalvoraPvtFactory& factory, const VARIANT& unit, std::wstring& text) {
  KX_REQUIRE(!KxUtil::GetString(unit, text), S_OK);
  CComVariant plain;
  KX_TRY(KxUtil::DereferenceVariant(unit, plain));
  KX_REQUIRE(plain.vt == VT_I4 || plain.vt == VT_I2,
             KxRefuseArgument(E_INVALIDARG, L"Units", KxArgumentFault::kWrongKind,
                              L"the text of a unit, or its code"));

  KxUnitScope scope;
  KX_TRY(scope.Open(&factory));
  return scope.GetUnitText(plain, text, L"Units");
}

}  // namespace

HRESULT CKxRealParameter::GetExpressionText(BSTR* expression) {
  KX_REQUIRE(expression, kind_.expressionWithoutResult);
  *expression = nullptr;
  RDxScalar* parameter = nullptr;
  KX_TRY(GetRealRef(parameter));

  if (const auto* text = KxMetaCast<RDxSimpleString>(parameter)) {
    return CopyToBstr(L'"' + text->GetValue() + L'"', expression);
  }
  if (const auto* truth = KxMetaCast<RDxBool>(parameter)) {
    return CopyToBstr(truth->GetValue() ? L"True" : L"False", expression);
  }
  const auto* number = KxMetaCast<RDxReal>(parameter);
  KX_REQUIRE(number, E_FAIL);
  std::wstring text;
  KX_TRY(KxGetParameterExpression(*Factory(), *number, text));
  return CopyToBstr(text, expression);
}

HRESULT CKxRealParameter::SetExpression(BSTR expression) {
  KX_TRY(Allows(KxParameterEdit::kValue));
  KX_REQUIRE(expression, KxRefuseArgument(E_INVALIDARG, L"Expression", KxArgumentFault::kNotGiven));
  CComPtr<CKxUnitsOfMeasure> units;
  KX_TRY(Factory()->PerDocument(units));

  CComBSTR unit;
  CComVariant value;
  KX_TRY(GetUnitsText(&unit));
  KX_REQUIRE(
      SUCCEEDED(units->GetVariantValueFromExpression(expression, CComVariant(unit.View()), &value)),
      KxRefuseArgument(E_INVALIDARG, L"Expression", KxArgumentFault::kNotExpression, unit.View()));
  return SetExpressionText(KxServiceText(expression));
}

HRESULT CKxRealParameter::SetExpressionText(const std::wstring& text) {
  RDxScalar* parameter = nullptr;
  KX_TRY(GetEditable(parameter));
  const HRESULT routed = KxSetDrivingExpression(*Factory(), *parameter, text);
  KX_REQUIRE(routed == S_FALSE, routed);
  return KxCallParameterFactory(*Factory(), &IKxParameterFactory::SetExpression, *parameter, text);
}

HRESULT CKxRealParameter::GetNominalValue(double* value) const {
  KX_CLEAR_OUT(value);
  CComVariant held;
  KX_TRY(GetValueVariant(&held));
  return held.vt == VT_BSTR ? S_OK : KxConvertVariant(held, *value);
}

HRESULT CKxRealParameter::SetNominalValue(double value) {
  KX_TRY(Allows(KxParameterEdit::kValue));
  RDxScalar* parameter = nullptr;
  KX_TRY(GetEditable(parameter));

  if (KxIsA<RDxSimpleString>(parameter)) {
    return SetTextValue(*Factory(), *parameter, FormatFixed(value, kDecimalsOfNumberAsText));
  }
  if (KxIsA<RDxBool>(parameter)) {
    return SetBooleanValue(*Factory(), *parameter, std::abs(value) >= kSmallestTrueNumber);
  }
  KX_REQUIRE(std::isfinite(value),
             KxRefuseArgument(E_FAIL, L"NominalValue", KxArgumentFault::kNotFinite));
  std::wstring expression;
  KX_TRY(FormatValue(value, expression));
  return SetExpressionText(expression);
}

HRESULT CKxRealParameter::GetValueVariant(VARIANT* value) const {
  KX_CLEAR_OUT(value);
  RDxScalar* parameter = nullptr;
  KX_TRY(GetRealRef(parameter));

  if (const auto* text = KxMetaCast<RDxSimpleString>(parameter)) {
    return CComVariant(text->GetValue()).Detach(value);
  }
  if (const auto* truth = KxMetaCast<RDxBool>(parameter)) {
    return CComVariant(truth->GetValue()).Detach(value);
  }
  const auto* number = KxMetaCast<RDxReal>(parameter);
  return number ? CComVariant(number->GetNominalValue()).Detach(value) : E_FAIL;
}

HRESULT CKxRealParameter::SetValueVariant(const VARIANT& value) {
  KX_TRY(Allows(KxParameterEdit::kValue));
  RDxScalar* parameter = nullptr;
  CComVariant plain;
  KX_TRY(GetEditable(parameter));
  KX_TRY(KxUtil::DereferenceVariant(value, plain));

  if (plain.vt == VT_EMPTY) {
    return KxIsA<RDxSimpleString>(parameter) ? SetTextValue(*Factory(), *parameter, {})
                                             : SetNominalValue(0);
  }
  if (plain.vt == VT_BOOL) {
    return SetBooleanValue(*Factory(), *parameter, plain.boolVal != VARIANT_FALSE);
  }
  if (plain.vt == VT_BSTR) {
    std::wstring text;
    KX_TRY(KxVariantToString(value, text));
    return SetTextValue(*Factory(), *parameter, text);
  }
  double number = 0;
  KX_TRY(KxConvertVariant(plain, number));
  return SetNominalValue(number);
}

HRESULT CKxRealParameter::GetUnitsText(BSTR* unit) const {
  KX_CLEAR_OUT(unit);
  RDxScalar* parameter = nullptr;
  std::wstring text;
  KX_TRY(GetRealRef(parameter));
  KX_TRY(KxGetParameterUnitText(parameter, text));
  return CopyToBstr(text, unit);
}

HRESULT CKxRealParameter::SetUnitsVariant(const VARIANT& unit) {
  KX_TRY(Allows(KxParameterEdit::kUnits));
  std::wstring text;
  RDxReal* number = nullptr;
  KX_TRY(ReadNewUnit(*Factory(), unit, text));
  KX_TRY(GetEditable(number));
  KX_REQUIRE(number, S_OK);
  KX_REQUIRE(
      RDxUnitUtil::ParseUnit(text),
      KxRefuseArgument(E_FAIL, L"Units", KxArgumentFault::kUnknownCode, L"no unit has that name"));
  return KxCallParameterFactory(*Factory(), &IKxParameterFactory::SetUnits, *number, text);
}

HRESULT CKxRealParameter::FormatValue(double value, std::wstring& text) {
  CComBSTR unit;
  KX_TRY(GetUnitsText(&unit));
  return KxFormatExactValue(*Factory(), value, CComVariant(unit.View()), text);
}
