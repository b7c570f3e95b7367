/*
 * Cuts names, numbers, fractions and units off the front of an expression's text. Readers that
 * look ahead work on a copy of the scanner and take over its position only on success, so a caller
 * can try one reading after another on the same text. TakeUnit builds its result factor by factor
 * with TakeFactor, which uses TakeName and TakeExponent.
 */
#include "paramcore/expressions/scanner.h"

#include <algorithm>

#include "platform/number_text.h"

namespace {

constexpr std::wstring_view kBlanks = L" \t\r\n";
constexpr std::wstring_view kDigits = L"0123456789";
// Every character from here up counts as a letter, which admits Greek and Cyrillic names.
constexpr wchar_t kFirstAccentedLetter = 0xC0;

bool IsDigit(wchar_t character) {
  return character >= L'0' && character <= L'9';
}

bool IsLetter(wchar_t character) {
  return (character >= L'a' && character <= L'z') || (character >= L'A' && character <= L'Z') ||
         character == L'_' || character >= kFirstAccentedLetter;
}

}  // namespace

bool RDxScanner::AtEnd() {
  SkipBlanks();
  return rest_.empty();
}

bool RDxScanner::Take(wchar_t symbol, Spacing spacing) {
  RDxScanner ahead = *this;
  ahead.SkipBlanks(spacing);
  if (!ahead.rest_.starts_with(symbol)) {
    return false;
  }
  rest_ = ahead.rest_.substr(1);
  return true;
}

std::wstring_view RDxScanner::TakeName(Spacing spacing) {
  RDxScanner ahead = *this;
  ahead.SkipBlanks(spacing);
  const std::wstring_view text = ahead.rest_;
  if (text.empty() || !IsLetter(text.front())) {
    return {};
  }
  const auto end = std::ranges::find_if_not(
      text, [](wchar_t character) { return IsLetter(character) || IsDigit(character); });
  rest_ = {end, text.end()};
  return {text.begin(), end};
}

std::optional<double> RDxScanner::TakeNumber() {
  if (AtEnd() || !(IsDigit(rest_.front()) || rest_.front() == L'.')) {
    return std::nullopt;
  }
  return ConsumeNumber(rest_);
}

std::optional<double> RDxScanner::TakeFraction() {
  RDxScanner ahead = *this;
  const auto first = ahead.TakeWholeNumber(Spacing::kLoose);
  // In "3 1/2" this reads the 1, for 3 + 1/2 = 3.5. In "1/2" it meets the slash and takes nothing,
  // for 1/2 = 0.5.
  const auto second = ahead.TakeWholeNumber(Spacing::kLoose);
  // The slash must touch both numbers, so "1 / 2" is no fraction.
  if (!first || !ahead.Take(L'/', Spacing::kTight)) {
    return std::nullopt;
  }
  const auto denominator = ahead.TakeWholeNumber(Spacing::kTight);
  if (!denominator) {
    return std::nullopt;
  }
  *this = ahead;
  return second ? *first + *second / *denominator : *first / *denominator;
}

std::optional<RDxUnitComplex> RDxScanner::TakeUnit(Spacing spacing) {
  RDxScanner ahead = *this;
  // Blanks before the unit are allowed even with kTight, as in "2 mm".
  ahead.SkipBlanks();
  RDxUnitComplex unit;
  if (!ahead.TakeFactor(spacing, 1, unit)) {
    return std::nullopt;
  }
  while (true) {
    *this = ahead;
    // Tried on the copy: in "mm*5" the 5 is no unit, so the `*` stays unread and the unit is mm.
    const bool divides = ahead.Take(L'/', spacing);
    if (!(divides || ahead.Take(L'*', spacing)) ||
        !ahead.TakeFactor(spacing, divides ? -1 : 1, unit)) {
      return unit;
    }
  }
}

void RDxScanner::SkipBlanks(Spacing spacing) {
  if (spacing == Spacing::kLoose) {
    // With nothing but blanks left the search gives npos, which must be capped, as remove_prefix
    // may not pass the end.
    rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size()));
  }
}

std::optional<double> RDxScanner::TakeWholeNumber(Spacing spacing) {
  RDxScanner ahead = *this;
  ahead.SkipBlanks(spacing);
  const std::wstring_view digits = ahead.rest_.substr(0, ahead.rest_.find_first_not_of(kDigits));
  ahead.rest_.remove_prefix(digits.size());
  // Refusing the 2 of "2.5" keeps "3/2.5" from being read as the fraction 3/2.
  if (digits.empty() || ahead.rest_.starts_with(L'.')) {
    return std::nullopt;
  }
  *this = ahead;
  return ParseNumber(digits);
}

int RDxScanner::TakeExponent(Spacing spacing) {
  RDxScanner ahead = *this;
  if (!ahead.Take(L'^', spacing)) {
    return 1;
  }
  const int sign = ahead.Take(L'-', spacing) ? -1 : 1;
  const auto exponent = ahead.TakeWholeNumber(spacing);
  // Compared as a double, since casting one too large for an int is undefined. The `^` then stays
  // unread and the exponent is 1.
  if (!exponent || *exponent > RDxBaseType::kLargestExponent) {
    return 1;
  }
  *this = ahead;
  return sign * static_cast<int>(*exponent);
}

// May use up the name even when it fails, so it must be called on a copy, as TakeUnit does. `unit`
// changes only on success.
bool RDxScanner::TakeFactor(Spacing spacing, int sign, RDxUnitComplex& unit) {
  const auto simple = RDxUnitSimple::Find(TakeName(spacing));
  // "min" is both a unit and a function.
  if (!simple || Take(L'(')) {
    return false;
  }
  RDxUnitComplex product = unit;
  // In "m/s^2" the factor s has sign -1 and exponent 2, which makes -2.
  product.Multiply(*simple, sign * TakeExponent(spacing));
  if (!product.IsInRange()) {
    return false;
  }
  unit = std::move(product);
  return true;
}
