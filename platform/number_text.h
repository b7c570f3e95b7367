#pragma once

// Numbers as wide text, with a decimal point in every locale.

#include <optional>
#include <string>
#include <string_view>

/// The shortest text that reads back as `value`.
std::wstring FormatNumber(double value);
/// As `%.*f` prints.
std::wstring FormatFixed(double value, int decimals);
/// As `%.*g` prints.
std::wstring FormatSignificant(double value, int digits);

/// Reads the finite decimal number, signed or not, that `text` starts with, and removes it.
std::optional<double> ConsumeNumber(std::wstring_view& text);
/// Reads a text that holds one such number and otherwise only white space.
std::optional<double> ParseNumber(std::wstring_view text);
