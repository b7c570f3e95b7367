#include <algorithm>

#include "apikit/argument_refusal.h"
#include "paramcore/parameters/design_unit.h"
#include "paramcore/parameters/tolerance.h"
#include "paramcore/parameters/tolerance_manager.h"
#include "paramcore/units/precision_refusal.h"
#include "parameters/code_run.h"
#include "parameters/parameters.h"
#include "parameters/services.h"

namespace {

constexpr KxCodeRun kDisplayModes = {kDimensionShowsValue, kDimensionShowsPreciseValue,
                                     RDxDimensionDisplayMode::kValue};

}  // namespace

HRESULT CKxParameters::GetOptions(const RDxToleranceOptions*& options) {
  KX_REQUIRE(!IsDrawing(), E_FAIL);
  RDxDesignUnit* unit = nullptr;
  KX_TRY(KxGetDesignUnit(*Factory(), unit));
  options = &unit->GetToleranceMgr().GetOptions();
  return S_OK;
}

template <class Operation, class... Arguments>
HRESULT CKxParameters::SetOption(Operation operation, const Arguments&... arguments) {
  KX_REQUIRE(!IsDrawing(), E_FAIL);
  return KxCallParameterFactory(*Factory(), operation, arguments...);
}

HRESULT CKxParameters::GetPrecision(int RDxToleranceOptions::*option, LONG* precision) {
  KX_CLEAR_OUT(precision);
  const RDxToleranceOptions* options = nullptr;
  KX_TRY(GetOptions(options));
  return KxGetValue(options->*option, precision);
}

HRESULT CKxParameters::GetSwitch(bool RDxToleranceOptions::*option, VARIANT_BOOL* on) {
  KX_CLEAR_OUT(on);
  const RDxToleranceOptions* options = nullptr;
  KX_TRY(GetOptions(options));
  return KxGetFlag(options->*option, on);
}

HRESULT CKxParameters::GetToleranceText(RDxToleranceValueType valueType, LONG precision,
                                        BSTR* tolerance) {
  KX_CLEAR_OUT(tolerance);
  const RDxToleranceOptions* options = nullptr;
  KX_TRY(GetOptions(options));
  const auto found = std::ranges::find_if(options->settings, [&](const auto& setting) {
    return setting.valueType == valueType && setting.precision == precision;
  });
  KX_REQUIRE(found != options->settings.end(), S_FALSE);

  RDxUnitManager* units = nullptr;
  KX_TRY(Factory()->GetUnitManager(units));
  return CopyToBstr(found->GetToleranceString(RDxUnitContext(*units)), tolerance);
}

HRESULT CKxParameters::get_DefaultAngularPrecision(LONG* precision) {
  return GetPrecision(&RDxToleranceOptions::defaultAngularPrecision, precision);
}

HRESULT CKxParameters::put_DefaultAngularPrecision(LONG precision) {
  return SetOption(&IKxParameterFactory::SetDefaultAngularPrecision, precision);
}

HRESULT CKxParameters::get_DefaultLinearPrecision(LONG* precision) {
  return GetPrecision(&RDxToleranceOptions::defaultLinearPrecision, precision);
}

HRESULT CKxParameters::put_DefaultLinearPrecision(LONG precision) {
  KX_TRY(KxRequirePrecision(precision, L"DefaultLinearPrecision"));
  return SetOption(&IKxParameterFactory::SetDefaultLinearPrecision, precision);
}

HRESULT CKxParameters::get_AngularTolerance(LONG precision, BSTR* tolerance) {
  return GetToleranceText(RDxToleranceValueType::kAngular, precision, tolerance);
}

HRESULT CKxParameters::put_AngularTolerance(LONG precision, BSTR tolerance) {
  KX_TRY(KxRequirePrecision(precision, L"precision"));
  KX_REQUIRE(tolerance, KxRefuseArgument(E_INVALIDARG, L"tolerance", KxArgumentFault::kNotGiven));
  return SetOption(&IKxParameterFactory::SetAngularToleranceText, precision,
                   KxServiceText(tolerance));
}

HRESULT CKxParameters::get_LinearTolerance(LONG precision, BSTR* tolerance) {
  return GetToleranceText(RDxToleranceValueType::kLinear, precision, tolerance);
}

HRESULT CKxParameters::put_LinearTolerance(LONG precision, BSTR tolerance) {
  KX_REQUIRE(tolerance, KxRefuseArgument(E_INVALIDARG, L"tolerance", KxArgumentFault::kNotGiven));
  return SetOption(&IKxParameterFactory::SetLinearToleranceText, precision,
                   KxServiceText(tolerance));
}

HRESULT CKxParameters::get_DimensionDisplayMode(DimensionDisplayModeEnum* mode) {
  KX_CLEAR_OUT(mode);
  const RDxToleranceOptions* options = nullptr;
  KX_TRY(GetOptions(options));
  *mode = kDisplayModes.CodeOf(options->dimensionDisplayMode).value_or(kDimensionShowsValue);
  return S_OK;
}

HRESULT CKxParameters::put_DimensionDisplayMode(DimensionDisplayModeEnum mode) {
  KX_REQUIRE(!IsDrawing(), E_FAIL);
  KX_REQUIRE(kDisplayModes.Has(mode), KxRefuseArgument(E_INVALIDARG, L"DimensionDisplayMode",
                                                       KxArgumentFault::kUnknownCode));
  return SetOption(&IKxParameterFactory::SetDimensionDisplayMode, kDisplayModes.ValueOf(mode));
}

HRESULT CKxParameters::get_UseTolerance(VARIANT_BOOL* use) {
  return GetSwitch(&RDxToleranceOptions::useTolerance, use);
}

HRESULT CKxParameters::put_UseTolerance(VARIANT_BOOL use) {
  return SetOption(&IKxParameterFactory::SetUseTolerance, use != VARIANT_FALSE);
}

HRESULT CKxParameters::get_ExportParameters(VARIANT_BOOL* exported) {
  return GetSwitch(&RDxToleranceOptions::exportParameters, exported);
}

HRESULT CKxParameters::put_ExportParameters(VARIANT_BOOL exported) {
  const bool on = exported != VARIANT_FALSE;
  const RDxToleranceOptions* options = nullptr;
  KX_TRY(GetOptions(options));
  KX_REQUIRE(on != options->exportParameters, S_OK);
  return SetOption(&IKxParameterFactory::SetExportParameters, on);
}

// This is the one setting that a drawing has too.
HRESULT CKxParameters::get_ParameterFlag(VARIANT_BOOL* flag) {
  KX_CLEAR_OUT(flag);
  RDxDesignUnit* unit = nullptr;
  KX_TRY(KxGetDesignUnit(*Factory(), unit));
  return KxGetFlag(unit->GetToleranceMgr().GetOptions().parameterFlag, flag);
}

HRESULT CKxParameters::put_ParameterFlag(VARIANT_BOOL flag) {
  return KxCallParameterFactory(*Factory(), &IKxParameterFactory::SetParameterFlag,
                                flag != VARIANT_FALSE);
}

HRESULT CKxParameters::ExecuteParameterCommand0() {
  return SetOption(&IKxParameterFactory::ExecuteParameterCommand, RDxComputeType::kNominal);
}

HRESULT CKxParameters::ExecuteParameterCommand1() {
  return SetOption(&IKxParameterFactory::ExecuteParameterCommand, RDxComputeType::kLower);
}

HRESULT CKxParameters::ExecuteParameterCommand2() {
  return SetOption(&IKxParameterFactory::ExecuteParameterCommand, RDxComputeType::kUpper);
}

HRESULT CKxParameters::ExecuteParameterCommand3() {
  return SetOption(&IKxParameterFactory::ExecuteParameterCommand, RDxComputeType::kMedian);
}
