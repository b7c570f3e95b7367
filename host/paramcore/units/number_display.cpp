/*
 * Turns a number into display text under the unit display settings. DisplayNumber limits the
 * decimals, picks scientific or fixed notation by magnitude, then removes a meaningless minus sign
 * and, unless the settings keep them, trailing zeros.
 */
#include "paramcore/units/number_display.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/number_text.h"

namespace {

constexpr int kMostDecimals = std::numeric_limits<double>::max_digits10;

std::wstring FormatScientific(double number, int decimals) {
  // Large enough for the longest result: sign, digit, point, 17 decimals and an exponent such as
  // e-308 take 25 of the 34 characters.
  std::array<char, 2 * kMostDecimals> digits;
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), number,
                                     std::chars_format::scientific, decimals);
  return {digits.data(), written.ptr};
}

void DropTrailingZeros(std::wstring& text) {
  // Without a point the zeros belong to the whole number, so "100" must stay as it is.
  if (text.find(L'.') == std::wstring::npos) {
    return;
  }
  // Only the part before an exponent is trimmed: "1.500e+05" becomes "1.5e+05". With no exponent,
  // npos is cut to the text's length.
  const std::size_t end = std::min(text.find(L'e'), text.size());
  const std::size_t last = text.find_last_not_of(L'0', end - 1);
  // The point goes too when nothing but zeros followed it, so "2.000" becomes "2".
  const std::size_t kept = text[last] == L'.' ? last : last + 1;
  text.erase(kept, end - kept);
}

}  // namespace

int PrecisionFor(const RDxUnitComplex& unit, const RDxUnitDisplaySettings& settings) {
  return unit.IsAngle() ? settings.angularPrecision : settings.generalPrecision;
}

std::wstring DisplayNumber(double number, int decimals, const RDxUnitDisplaySettings& settings) {
  decimals = std::clamp(decimals, 0, kMostDecimals);
  std::wstring text = settings.UsesScientificNotation(std::abs(number))
                          ? FormatScientific(number, decimals)
                          : FormatFixed(number, decimals);
  // Tests the rounded text, not the number: -0.001 with two decimals in fixed notation gives
  // "-0.00", which is shown as "0.00".
  if (text.starts_with(L'-') && ParseNumber(text) == 0.0) {
    text.erase(0, 1);
  }
  if (!settings.trailingZero) {
    DropTrailingZeros(text);
  }
  return text;
}
