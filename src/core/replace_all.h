#pragma once

#include <string>
#include <string_view>

// Replaces every occurrence of the pattern, also those that an earlier replacement brings about.
// A replacement that holds the pattern is not searched again; an empty pattern changes nothing.
void KxReplaceAll(std::wstring& text, std::wstring_view pattern, std::wstring_view replacement);
