#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/export.h"

// A formatted text names a parameter by a tag, <Value Name="Depth"/>, where its value is shown.
inline constexpr std::wstring_view kValueTagStart = L"<Value Name=\"";
inline constexpr std::wstring_view kValueTagEnd = L"\"/>";

// A piece of a formatted text: plain characters, or the name of a parameter whose value stands
// there.
struct DUx3daTextPiece {
  std::wstring text;
  bool isValue = false;
};

// The pieces in order; an unclosed tag stays plain text.
KX_HOST_API std::vector<DUx3daTextPiece> DUx3daSplitValueTags(std::wstring_view formatted);
