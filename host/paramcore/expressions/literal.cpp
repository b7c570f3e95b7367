/*
 * Reads numbers with their units out of an expression's text and writes them back in decimal,
 * fractional or feet-and-inches form. Longer readings are tried on a copy of the scanner, and the
 * real one moves only when they succeed, so a failed attempt consumes nothing. The format noted in
 * the step later tells LiteralText which form to write, and a value for which no simple fraction
 * is found falls back to decimal digits.
 */
#include "paramcore/expressions/literal.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "paramcore/units/number_display.h"
#include "platform/number_text.h"

namespace {

using enum RDxEnglishLengthDisplay;

constexpr std::int64_t kInchesPerFoot = 12;

struct Fraction {
  std::int64_t numerator;
  std::int64_t denominator;
};

RDxUnitComplex FootUnit() {
  return RDxUnitComplex(*RDxUnitSimple::Find(L"ft"));
}

// Without a unit behind it, "1/2" is a division like any other.
std::optional<RDxExprStep> TakeMeasure(RDxScanner& scanner) {
  RDxScanner ahead = scanner;
  if (const auto fraction = ahead.TakeFraction()) {
    if (const auto unit = ahead.TakeUnit(RDxScanner::Spacing::kTight)) {
      scanner = ahead;
      return RDxExprStep{.number = *fraction, .format = kFractional, .unit = unit};
    }
  }
  const auto number = scanner.TakeNumber();
  if (!number) {
    return std::nullopt;
  }
  return RDxExprStep{.number = *number, .unit = scanner.TakeUnit(RDxScanner::Spacing::kTight)};
}

// The simplest fraction that equals `value` within rounding, found by continued fractions.
std::optional<Fraction> ToFraction(double value) {
  constexpr double kLargestTerm = 1e9;
  constexpr double kRoundingError = 1e-14;
  Fraction previous = {0, 1};
  Fraction current = {1, 0};
  // For 0.375 the terms 0, 2, 1, 2 give 0/1, 1/2, 1/3 and then 3/8, which matches. The value must
  // not be negative. Zero returns 0/1 in the first round, while an infinite value or one of 1e9 or
  // more skips the loop. With both term and fraction below 1e9, the products fit in 64 bits.
  for (double rest = value;
       rest < kLargestTerm && std::max(current.numerator, current.denominator) < kLargestTerm;) {
    const auto term = static_cast<std::int64_t>(rest);
    previous = std::exchange(current, {term * current.numerator + previous.numerator,
                                       term * current.denominator + previous.denominator});
    const double found = static_cast<double>(current.numerator) / current.denominator;
    if (std::abs(found - value) <= kRoundingError * value) {
      return current;
    }
    rest = 1 / (rest - term);
  }
  return std::nullopt;
}

std::wstring MixedNumberText(const Fraction& fraction) {
  // 11/8 splits into 1 and a rest of 3, written as "1 3/8"; 3/8 has no whole part and stays "3/8".
  const std::int64_t whole = fraction.numerator / fraction.denominator;
  const std::int64_t rest = fraction.numerator % fraction.denominator;
  if (rest == 0) {
    return std::to_wstring(whole);
  }
  const std::wstring part = std::to_wstring(rest) + L'/' + std::to_wstring(fraction.denominator);
  return whole == 0 ? part : std::to_wstring(whole) + L' ' + part;
}

// Fifteen digits, as typed, unless the literal needs more to stand for the value that it has.
std::wstring ExactNumberText(const RDxExprStep& literal) {
  const RDxUnitComplex unit = literal.unit.value_or(RDxUnitComplex());
  std::wstring text = FormatSignificant(literal.number, std::numeric_limits<double>::digits10);
  const std::optional<double> typed = ParseNumber(text);
  // The two are compared after conversion by the unit, so digits that make no difference there are
  // left out.
  return typed && unit.Evaluate(*typed) == unit.Evaluate(literal.number)
             ? text
             : FormatNumber(literal.number);
}

std::wstring FeetAndInchesText(const Fraction& inches) {
  // For 127/2 inches a foot is 24 halves: 127 / 24 gives 5 feet, and the remaining 7 halves are
  // written as 3 1/2.
  const std::int64_t foot = kInchesPerFoot * inches.denominator;
  return std::to_wstring(inches.numerator / foot) + L' ' + FootUnit().Text() + L' ' +
         MixedNumberText({inches.numerator % foot, inches.denominator});
}

}  // namespace

std::optional<RDxExprStep> TakeLiteral(RDxScanner& scanner) {
  const auto literal = TakeMeasure(scanner);
  if (!literal || !literal->unit) {
    return literal;
  }
  RDxScanner ahead = scanner;
  const auto inches = TakeMeasure(ahead);
  // Only feet followed by inches merge: "5 ft 3 in" gives 5 * 12 + 3 = 63 inches. In "5 ft 3 mm"
  // the scanner stays just behind the feet.
  if (!inches || inches->unit != InchUnit() || literal->unit != FootUnit()) {
    return literal;
  }
  scanner = ahead;
  return RDxExprStep{.number = literal->number * kInchesPerFoot + inches->number,
                     .format = kArchitectural,
                     .unit = inches->unit};
}

std::wstring LiteralText(const RDxExprStep& literal, const RDxUnitDisplaySettings& settings) {
  // The magnitude alone is split, so -3/2 is written as "-1 1/2" with one sign in front of the
  // whole text.
  const auto fraction =
      literal.format == kDecimal ? std::nullopt : ToFraction(std::abs(literal.number));
  if (fraction) {
    return (literal.number < 0 ? L"-" : L"") + (literal.format == kFractional
                                                    ? MixedNumberText(*fraction)
                                                    : FeetAndInchesText(*fraction));
  }
  if (settings.reuseInitialPrecision) {
    return ExactNumberText(literal);
  }
  return DisplayNumber(literal.number,
                       PrecisionFor(literal.unit.value_or(RDxUnitComplex()), settings), settings);
}

RDxUnitComplex InchUnit() {
  return RDxUnitComplex(*RDxUnitSimple::Find(L"in"));
}
