#pragma once

// Wide text, handled alike on both builds and in every locale.

#include <filesystem>
#include <string>
#include <string_view>

/// What is not valid in the source becomes U+FFFD.
std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view text);

std::filesystem::path ToPath(std::wstring_view text);
std::wstring FromPath(const std::filesystem::path& path);

/// The lower-case form of a Latin, Greek or Cyrillic letter; any other character unchanged.
wchar_t FoldCase(wchar_t character);
std::wstring FoldCase(std::wstring_view text);

/// Negative, zero or positive, as `left` sorts before, with or after `right`.
int CompareIgnoringCase(std::wstring_view left, std::wstring_view right);
bool EqualsIgnoringCase(std::wstring_view left, std::wstring_view right);

/// `text` without the white space at its ends.
std::wstring_view Trim(std::wstring_view text);
