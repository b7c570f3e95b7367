/*
 * Parses, evaluates and prints texts that carry units. IsValidEqn does the parsing and evaluating,
 * and Evaluate adds the demand that the result has the measure of the given unit. The exact
 * display functions rely on Evaluate in turn: they propose a text and keep it only if it evaluates
 * back to the same value. Values are held in database units and pass through RDxUnitComplex for
 * display.
 */
#include "paramcore/units/unit_util.h"

#include <cmath>
#include <limits>
#include <unordered_set>

#include "apikit/argument_refusal.h"
#include "paramcore/expressions/expression.h"
#include "paramcore/expressions/scanner.h"
#include "paramcore/units/number_display.h"
#include "platform/number_text.h"
#include "platform/text.h"

namespace {

// Indexed by the numeric value of RDxBaseQuantity, so the order must match the enum.
constexpr const wchar_t* kQuantityNames[kBaseQuantityCount] = {
    L"length",      L"angle",   L"mass",       L"time",
    L"temperature", L"current", L"luminosity", L"amount of substance",
    L"hardness"};

}  // namespace

namespace RDxUnitUtil {

std::wstring MeasureWords(const RDxBaseType& type) {
  if (type.IsUnitless()) {
    return L"a plain number";
  }
  const RDxBaseType length = RDxBaseType::Of(RDxBaseQuantity::kLength);
  if (type == length.Power(2)) {
    return L"an area";
  }
  if (type == length.Power(3)) {
    return L"a volume";
  }
  for (std::size_t quantity = 0; quantity < kBaseQuantityCount; ++quantity) {
    if (type == RDxBaseType::Of(static_cast<RDxBaseQuantity>(quantity))) {
      const std::wstring name = kQuantityNames[quantity];
      return (name.find_first_of(L"aeiou") == 0 ? L"an " : L"a ") + name;
    }
  }
  // No single name fits, so positive and negative exponents are gathered apart: length 1 with time
  // -2 reads "length per time^2", and time -1 alone reads "one per time".
  std::wstring above, below;
  for (std::size_t quantity = 0; quantity < kBaseQuantityCount; ++quantity) {
    const int exponent = type.exponents[quantity];
    if (exponent == 0) {
      continue;
    }
    std::wstring& side = exponent > 0 ? above : below;
    side += (side.empty() ? L"" : L" times ") + std::wstring(kQuantityNames[quantity]);
    if (std::abs(exponent) > 1) {
      side += L"^" + std::to_wstring(std::abs(exponent));
    }
  }
  return above.empty() ? L"one per " + below : below.empty() ? above : above + L" per " + below;
}

std::optional<RDxUnitComplex> ParseUnit(std::wstring_view text) {
  RDxScanner scanner(text);
  const auto unit = scanner.TakeUnit(RDxScanner::Spacing::kLoose);
  // The unit counts only if the scanner used up the whole text; anything left over refuses it.
  return scanner.AtEnd() ? unit : std::nullopt;
}

bool IsValidEqn(std::wstring_view text, const RDxUnitContext& context, const RDxFragment* fragment,
                const RDxUnitComplex& unit, RDxEquationValue& result) {
  // The result is written only on success; a text that does not parse or evaluate leaves it as it
  // was.
  const auto expression = RDxExpression::Parse(text, context, fragment, unit);
  const auto quantity = expression ? expression->Evaluate() : std::nullopt;
  if (!quantity) {
    return false;
  }
  result.value = quantity->value;
  // A result of another measure still returns true, with a unit of the current system that fits
  // what was found. The caller can compare the base types to notice the difference, as Evaluate
  // does.
  result.unit = quantity->type == unit.BaseType()
                    ? unit
                    : context.CurrentUnitSystem().Instance(quantity->type);
  return true;
}

bool IsOfMeasure(const RDxBaseType& given, const RDxBaseType& due) {
  if (given == due) {
    return true;
  }
  // A mismatch is also noted in words, such as "an area" given where "a length" was due.
  KxNoteMeasureFault(MeasureWords(given), MeasureWords(due));
  return false;
}

std::optional<double> Evaluate(std::wstring_view text, const RDxUnitContext& context,
                               const RDxFragment* fragment, const RDxUnitComplex& unit) {
  RDxEquationValue result;
  if (!IsValidEqn(text, context, fragment, unit, result)) {
    return std::nullopt;
  }
  if (!IsOfMeasure(result.unit.BaseType(), unit.BaseType())) {
    return std::nullopt;
  }
  return result.value;
}

std::optional<std::wstring> ConvertAndDisplayDouble(const RDxUnitContext& context,
                                                    const RDxUnitComplex& unit, double value,
                                                    int precision) {
  const double number = unit.DisplayEvaluate(value);
  if (!std::isfinite(number)) {
    return std::nullopt;
  }
  const RDxUnitDisplaySettings& settings = context.DisplaySettings();
  // kContextPrecision asks for the decimals that the display settings give for this unit; another
  // precision is used as it stands.
  const int decimals = precision == kContextPrecision ? PrecisionFor(unit, settings) : precision;
  return DisplayNumber(number, decimals, settings) + L' ' + unit.Text();
}

// The fewest digits of the number shown that come back as the value; that number may come back a
// step off through the unit's factor, and one of its next neighbours then comes back whole; where
// none does, the database unit, whose factor is 1, says it.
std::optional<std::wstring> DisplayExactNumber(const RDxUnitContext& context,
                                               const RDxUnitComplex& unit, double value) {
  constexpr int kNeighbours = 8;
  const double nearest = unit.DisplayEvaluate(value);
  if (!std::isfinite(nearest)) {
    return std::nullopt;
  }
  // For 2.5 cm shown in mm, nearest is 25: one digit cannot hold it, two digits give 25, and that
  // evaluates back to 2.5. A text that fails to evaluate gives an empty optional, which never
  // equals the value, so the search goes on.
  for (int digits = 1; digits <= std::numeric_limits<double>::max_digits10; ++digits) {
    std::wstring text = FormatSignificant(nearest, digits);
    if (Evaluate(text, context, nullptr, unit) == value) {
      return text;
    }
  }
  double below = nearest;
  double above = nearest;
  // Step 0 tries nearest itself in the form FormatNumber gives it; each later step moves one
  // representable double outward on both sides, up to eight.
  for (int step = 0; step <= kNeighbours; ++step) {
    for (const double number : {below, above}) {
      std::wstring text = FormatNumber(number);
      if (Evaluate(text, context, nullptr, unit) == value) {
        return text;
      }
    }
    below = std::nextafter(below, -HUGE_VAL);
    above = std::nextafter(above, HUGE_VAL);
  }
  const RDxUnitComplex database = RDxUnitSystem::Database().Instance(unit.BaseType());
  std::wstring text = FormatNumber(value) + L' ' + database.Text();
  // The database text carries its own unit. If even that does not come back exactly, the nearest
  // number is returned, so a finite input always yields some text.
  return Evaluate(text, context, nullptr, unit) == value ? text : FormatNumber(nearest);
}

std::optional<std::wstring> DisplayExactDouble(const RDxUnitContext& context,
                                               const RDxUnitComplex& unit, double value) {
  auto text = DisplayExactNumber(context, unit, value);
  // A bare number gets the unit appended; the fallback in database units already names one, so it
  // no longer parses as a plain number and stays as it is.
  if (text && ParseNumber(*text)) {
    *text += L' ' + unit.Text();
  }
  return text;
}

std::optional<std::wstring> ConvertAndDisplayString(const RDxUnitContext& context,
                                                    const RDxFragment* fragment,
                                                    const RDxUnitComplex& unit,
                                                    std::wstring_view text) {
  const auto expression = RDxExpression::Parse(text, context, fragment, unit);
  // The text is parsed and written out again without being evaluated, so an expression stays an
  // expression.
  return expression ? std::optional(expression->Text(context)) : std::nullopt;
}

std::vector<RDxReal*> GetDrivingParameters(std::wstring_view text, const RDxUnitContext& context,
                                           const RDxFragment* fragment) {
  const auto expression = RDxExpression::Parse(text, context, fragment, RDxUnitComplex());
  // A text that does not parse gives the same empty list as one that uses no parameters.
  if (!expression) {
    return {};
  }
  std::vector<RDxReal*> parameters;
  std::unordered_set<RDxReal*> seen;
  for (RDxReal* variable : expression->Variables()) {
    // The set filters repeats while the vector keeps the order of first appearance: variables d1,
    // d0, d1 give d1, d0.
    if (seen.insert(variable).second) {
      parameters.push_back(variable);
    }
  }
  return parameters;
}

std::optional<bool> ParseBooleanExpression(std::wstring_view text) {
  text = Trim(text);
  if (EqualsIgnoringCase(text, L"True")) {
    return true;
  }
  // An empty result means the text is neither word, which callers must keep apart from false.
  return EqualsIgnoringCase(text, L"False") ? std::optional(false) : std::nullopt;
}

std::optional<std::wstring> ParseStringExpression(std::wstring_view text) {
  text = Trim(text);
  // The length check stops a lone quote from serving as both the opening and the closing one. Two
  // quotes with nothing between them are a valid empty string, and quotes further inside are kept
  // as they are.
  if (text.size() < 2 || text.front() != L'"' || text.back() != L'"') {
    return std::nullopt;
  }
  return std::wstring(text.substr(1, text.size() - 2));
}

}  // namespace RDxUnitUtil
