#include "parameters/units/unit_scope.h"

#include <cmath>
#include <limits>

#include "annosvc/unit_util.h"
#include "core/arguments/texts.h"
#include "core/factory/private_factory.h"
#include "parameters/units/unit_codes.h"

namespace {

// The decimals that make fifteen digits in all.
int FullPrecision(double displayed, const RDxUnitDisplaySettings& settings) {
  constexpr int kDigits = std::numeric_limits<double>::digits10;
  constexpr double kBeyondWholeNumbers = 2147483646.0;

  const double magnitude = std::abs(displayed);
  if (!(magnitude < kBeyondWholeNumbers) || settings.UsesScientificNotation(magnitude)) {
    return kDigits - 1;
  }
  return magnitude < 1 ? kDigits : kDigits - 1 - static_cast<int>(std::log10(magnitude));
}

}  // namespace

HRESULT KxUnitScope::Open(CCalvoraPvtFactory* factory) {
  if (!factory) {
    return S_OK;
  }
  RDxUnitManager* manager = nullptr;
  KX_REQUIRE(SUCCEEDED(factory->GetUnitManager(manager)), E_FAIL);
  context_ = RDxUnitContext(*manager);
  hasDocument_ = true;
  // A document without a root still has units.
  factory->GetRootFragment(fragment_);
  return S_OK;
}

HRESULT KxUnitScope::GetUnitText(const VARIANT& unit, std::wstring& text) const {
  UnitsTypeEnum type{};
  KX_TRY(ReadUnit(unit, text, type));
  return text.empty() ? GetUnitTextOfType(type, text) : S_OK;
}

HRESULT KxUnitScope::GetUnitTextOfType(UnitsTypeEnum type, std::wstring& text) const {
  const auto found = UCxUnitUtil::GetStringFromType(context_, type);
  KX_REQUIRE(found && Knows(type), E_FAIL);
  text = *found;
  return S_OK;
}

HRESULT KxUnitScope::EvaluateInUnit(std::wstring_view expression, const VARIANT& unit,
                                    KxEvaluation& evaluation) const {
  std::wstring unitText;
  KX_TRY(GetUnitText(unit, unitText));
  const auto parsed = RDxUnitUtil::ParseUnit(unitText);
  KX_REQUIRE(parsed, E_FAIL);
  evaluation.unit = *parsed;
  return RDxUnitUtil::IsValidEqn(expression, context_, fragment_, *parsed, evaluation.result)
             ? S_OK
             : E_FAIL;
}

bool KxUnitScope::IsExpressionOfUnit(std::wstring_view expression, const VARIANT& unit) const {
  KxEvaluation evaluation;
  return SUCCEEDED(EvaluateInUnit(expression, unit, evaluation)) && evaluation.Fits();
}

HRESULT KxUnitScope::FormatValue(double value, const VARIANT& unit, bool fullPrecision,
                                 std::wstring& text) const {
  std::optional<RDxUnitComplex> parsed;
  KX_TRY(ParseUnitArgument(unit, parsed));
  const int precision =
      fullPrecision ? FullPrecision(parsed->DisplayEvaluate(value), context_.DisplaySettings())
                    : RDxUnitUtil::kContextPrecision;
  const auto displayed = RDxUnitUtil::ConvertAndDisplayDouble(context_, *parsed, value, precision);
  KX_REQUIRE(displayed, E_FAIL);
  text = *displayed;
  return S_OK;
}

HRESULT KxUnitScope::FormatExactValue(double value, const VARIANT& unit, std::wstring& text) const {
  std::optional<RDxUnitComplex> parsed;
  KX_TRY(ParseUnitArgument(unit, parsed));
  const auto displayed = RDxUnitUtil::DisplayExactDouble(context_, *parsed, value);
  KX_REQUIRE(displayed, E_FAIL);
  text = *displayed;
  return S_OK;
}

HRESULT KxUnitScope::ParseUnitArgument(const VARIANT& unit,
                                       std::optional<RDxUnitComplex>& parsed) const {
  std::wstring unitText;
  UnitsTypeEnum type{};
  KX_TRY(ReadUnit(unit, unitText, type));
  if (unitText.empty()) {
    KX_REQUIRE(Knows(type), E_FAIL);
    unitText = KxLoadUnitText(type, context_.CurrentUnitSystem());
  }
  parsed = RDxUnitUtil::ParseUnit(unitText);
  return parsed ? S_OK : E_FAIL;
}

// Gives a text that is not empty, or else a code.
HRESULT KxUnitScope::ReadUnit(const VARIANT& unit, std::wstring& text, UnitsTypeEnum& type) {
  LONG code = 0;
  bool isText = false;
  KX_TRY(KxGetStringOrLong(unit, code, text, &isText));
  type = static_cast<UnitsTypeEnum>(code);
  return isText && text.empty() ? E_INVALIDARG : S_OK;
}

bool KxUnitScope::Knows(UnitsTypeEnum type) const {
  return hasDocument_ || !KxIsSystemUnit(type);
}
