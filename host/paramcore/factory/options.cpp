/*
 * Changes the document's tolerance options one at a time. The setters end in SetOption, which
 * copies the tolerance manager's options, replaces one field and gives the whole set back in a
 * transaction. Precisions are checked first, and SetToleranceText parses and evaluates a tolerance
 * before it is stored.
 */
#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"
#include "paramcore/factory/parameter_factory.h"
#include "paramcore/parameters/design_unit.h"
#include "paramcore/parameters/param_util.h"
#include "paramcore/parameters/tolerance_manager.h"
#include "paramcore/units/precision_refusal.h"
#include "paramcore/units/unit_util.h"

// The pointer to member picks the field, so one body serves options of different types. The body
// is in this source file and not in the header, so calls belong here too.
template <class Value>
HRESULT KxParameterFactory::SetOption(Value RDxToleranceOptions::*option, Value value) {
  RDxToleranceMgr& manager = DesignUnit().GetToleranceMgr();
  RDxToleranceOptions options = manager.GetOptions();
  options.*option = std::move(value);
  return Edit(manager, [&] { manager.SetOptions(options); });
}

HRESULT KxParameterFactory::SetDefaultLinearPrecision(int precision) {
  KX_TRY(KxRequirePrecision(precision, L"DefaultLinearPrecision"));
  return SetOption(&RDxToleranceOptions::defaultLinearPrecision, precision);
}

HRESULT KxParameterFactory::SetDefaultAngularPrecision(int precision) {
  KX_TRY(KxRequirePrecision(precision, L"DefaultAngularPrecision"));
  return SetOption(&RDxToleranceOptions::defaultAngularPrecision, precision);
}

HRESULT KxParameterFactory::SetLinearToleranceText(int precision, Text tolerance) {
  return SetToleranceText(RDxToleranceValueType::kLinear, precision, tolerance);
}

HRESULT KxParameterFactory::SetAngularToleranceText(int precision, Text tolerance) {
  return SetToleranceText(RDxToleranceValueType::kAngular, precision, tolerance);
}

HRESULT KxParameterFactory::SetDimensionDisplayMode(RDxDimensionDisplayMode mode) {
  return SetOption(&RDxToleranceOptions::dimensionDisplayMode, mode);
}

HRESULT KxParameterFactory::SetUseTolerance(bool on) {
  return SetOption(&RDxToleranceOptions::useTolerance, on);
}

HRESULT KxParameterFactory::SetExportParameters(bool on) {
  return SetOption(&RDxToleranceOptions::exportParameters, on);
}

HRESULT KxParameterFactory::SetParameterFlag(bool on) {
  return SetOption(&RDxToleranceOptions::parameterFlag, on);
}

// Replaces the setting of one value type and precision. A new text for linear 2 drops the old
// linear 2 but keeps angular 2 and linear 3; an empty text only drops.
HRESULT KxParameterFactory::SetToleranceText(RDxToleranceValueType valueType, int precision,
                                             Text tolerance) {
  KX_TRY(KxRequirePrecision(precision, L"precision"));
  // A copy, so a refusal further down leaves the manager's settings as they were.
  std::vector<RDxToleranceSetting> settings = DesignUnit().GetToleranceMgr().GetOptions().settings;
  std::erase_if(settings, [&](const RDxToleranceSetting& setting) {
    return setting.valueType == valueType && setting.precision == precision;
  });
  if (!tolerance.empty()) {
    const RDxUnitContext context = RDxParamUtil::GetUnitContext(&root_);
    const RDxUnitComplex unit = context.CurrentUnitSystem().Instance(
        valueType == RDxToleranceValueType::kLinear ? RDxUnitKind::kLength : RDxUnitKind::kAngle);
    const auto expression = RDxExpression::Parse(tolerance, context, nullptr, unit);
    const auto quantity = expression ? expression->Evaluate() : std::nullopt;
    // The text must have a value now, and that value must be a length or an angle to suit
    // `valueType`. What is stored is the expression, not the value.
    KX_REQUIRE(quantity && RDxUnitUtil::IsOfMeasure(quantity->type, unit.BaseType()),
               KxRefuseArgument(E_INVALIDARG, L"tolerance", KxArgumentFault::kNotExpression));
    settings.push_back({valueType, precision, *expression});
  }
  return SetOption(&RDxToleranceOptions::settings, std::move(settings));
}
