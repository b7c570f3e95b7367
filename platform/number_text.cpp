#include "platform/number_text.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "platform/text.h"

namespace {

/// Room for all of a number but its decimals: a sign, the longest whole part and a point.
constexpr std::size_t kLongestWholePart = std::numeric_limits<double>::max_exponent10 + 3;

template <class... Format>
std::wstring Print(double value, int decimals, Format... format) {
  std::string text(kLongestWholePart + decimals, '\0');
  char* end = std::to_chars(text.data(), text.data() + text.size(), value, format...).ptr;
  return std::wstring(text.data(), end);
}

std::wstring PrintWithPrecision(double value, std::chars_format format, int precision) {
  precision = std::max(precision, 0);
  return Print(value, precision, format, precision);
}

}  // namespace

std::wstring FormatNumber(double value) {
  return Print(value, 0);
}

std::wstring FormatFixed(double value, int decimals) {
  return PrintWithPrecision(value, std::chars_format::fixed, decimals);
}

std::wstring FormatSignificant(double value, int digits) {
  return PrintWithPrecision(value, std::chars_format::general, digits);
}

std::optional<double> ConsumeNumber(std::wstring_view& text) {
  // `from_chars` takes no plus sign, and would take "inf" and "nan".
  const std::size_t start = text.starts_with(L'+') && !text.starts_with(L"+-") ? 1 : 0;
  const std::string candidate = ToUtf8(text.substr(0, text.find_first_not_of(L"0123456789.eE+-")));

  double value = 0;
  const auto [end, error] =
      std::from_chars(candidate.data() + start, candidate.data() + candidate.size(), value);
  if (error != std::errc()) {
    return std::nullopt;
  }
  text.remove_prefix(end - candidate.data());
  return value;
}

std::optional<double> ParseNumber(std::wstring_view text) {
  text = Trim(text);
  const std::optional<double> value = ConsumeNumber(text);
  return text.empty() ? value : std::nullopt;
}
