/*
 * Writes values, units and expressions of parameters as text for the host. The functions that need
 * unit settings open a `KxUnitScope` of their own on the factory and stop with its failure if that
 * cannot be done. Display settings go into the scope's context before the text is made, since the
 * formatting reads them from there.
 */
#include "parameters/units/value_text.h"

#include "apikit/early_return.h"
#include "paramcore/parameters/attributes.h"
#include "paramcore/parameters/real.h"
#include "paramcore/parameters/simple_values.h"
#include "parameters/units/unit_scope.h"

HRESULT KxFormatValueWithUnits(CCalvoraPvtFactory& factory, double value, const VARIANT& unit,
                               std::wstring& text) {
  KxUnitScope scope;
  KX_TRY(scope.Open(&factory));
  // A reference into the opened scope, so this has to come after `Open` and the changes before
  // `FormatValue`.
  RDxUnitDisplaySettings& settings = scope.Context().DisplaySettings();
  settings.generalPrecision = RDxUnitDisplaySettings::kLargestPrecision;
  settings.angularPrecision = RDxUnitDisplaySettings::kLargestPrecision;
  return scope.FormatValue(value, unit, false, text);
}

HRESULT KxFormatExactValue(CCalvoraPvtFactory& factory, double value, const VARIANT& unit,
                           std::wstring& text, std::wstring_view argument) {
  KxUnitScope scope;
  KX_TRY(scope.Open(&factory));
  return scope.FormatExactValue(value, unit, text, argument);
}

HRESULT KxGetParameterUnitText(const RDxScalar* parameter, std::wstring& text) {
  if (const auto* real = KxMetaCast<RDxReal>(parameter)) {
    text = real->GetUnitType().Text();
    return S_OK;
  }
  // The inner parentheses keep the comma between the template arguments from splitting the macro's
  // own arguments.
  KX_REQUIRE((KxIsA<RDxSimpleString, RDxBool>(parameter)), E_FAIL);
  text = KxIsA<RDxBool>(parameter) ? L"Boolean" : L"Text";
  return S_OK;
}

// A measured or copied parameter shows its value, since its expression says nothing.
HRESULT KxGetParameterExpression(CCalvoraPvtFactory& factory, const RDxReal& parameter,
                                 std::wstring& text) {
  KxUnitScope scope;
  KX_TRY(scope.Open(&factory));
  // A parameter driven by a table carries the driven flag too, but still shows its expression.
  if (parameter.IsFlagOn(RDxScalar::kDrivenFlag) &&
      !KxFindAttribute<RDxTableDrivenAttribute>(&parameter)) {
    const auto value = RDxUnitUtil::ConvertAndDisplayDouble(
        scope.Context(), parameter.GetUnitType(), parameter.GetValue());
    // The conversion can come back empty; `text` is then left as it was.
    KX_REQUIRE(value, E_FAIL);
    text = *value;
    return S_OK;
  }
  scope.Context().DisplaySettings().reuseInitialPrecision = true;
  text = parameter.GetExpression().Text(scope.Context());
  return S_OK;
}
