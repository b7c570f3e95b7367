/*
 * Checks and converts the literals of IDL text. A malformed literal is reported through the return
 * value, so the caller decides on the error and its location.
 */
#include "literals.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string_view>

std::optional<std::int32_t> ParseInteger(const std::string& text) {
  constexpr int kBaseFromPrefix = 0;
  char* end = nullptr;
  const long long value = std::strtoll(text.c_str(), &end, kBaseFromPrefix);
  // Values above INT32_MAX are let in and wrap in the cast: 0xFFFFFFFF becomes -1. An empty text
  // needs its own check, because *end is the terminator there too.
  if (text.empty() || *end != '\0' || value < INT32_MIN || value > UINT32_MAX) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

bool IsNumber(const std::string& text) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // strtod also reads "inf" and "nan" and turns 1e999 into infinity; isfinite refuses all three.
  return !text.empty() && *end == '\0' && std::isfinite(value);
}

bool IsGuid(const std::string& text) {
  constexpr std::string_view kForm = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
  return std::ranges::equal(text, kForm, [](unsigned char character, char expected) {
    return expected == 'x' ? std::isxdigit(character) != 0 : character == expected;
  });
}

std::string UpperCase(std::string text) {
  for (char& character : text) {
    character = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
  }
  return text;
}
