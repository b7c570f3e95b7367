#pragma once

#include <cstdint>
#include <optional>
#include <string>

// A decimal or hexadecimal integer of 32 bits, signed or not.
std::optional<std::int32_t> ParseInteger(const std::string& text);

bool IsNumber(const std::string& text);

// Whether the text has the form 00000000-0000-0000-0000-000000000000.
bool IsGuid(const std::string& text);

std::string UpperCase(std::string text);
