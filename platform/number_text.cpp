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

// A sign belongs to a number only at its start or in its exponent, so that reading the first term
// of a long sum does not cost the whole sum.
std::size_t NumberLengthBound(std::wstring_view text) {
  constexpr std::wstring_view kUnsigned = L"0123456789.eE";
  const std::size_t end = text.find_first_not_of(kUnsigned, 1);
  const bool inExponent = end < text.size() && (text[end - 1] == L'e' || text[end - 1] == L'E');
  return inExponent ? text.find_first_not_of(kUnsigned, end + 1) : end;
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
  const std::string candidate = ToUtf8(text.substr(0, NumberLengthBound(text)));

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
