#pragma once

#include <string>
#include <string_view>

#include "annomodel/annotations.h"
#include "platform/com.h"

class KxAnnotationTextBase;

// How the text of a client's definition goes into the string of an annotation.
namespace Kx3daUtil {

// Where a dimension's measured value stands in its text.
inline constexpr wchar_t kDimensionValueTag[] = L"<DimensionValue/>";

// Whether the text holds the tag, also written with spaces inside it.
bool ContainsDimensionValueTag(std::wstring_view text, std::wstring_view tag);

// The text with the dimension-value tag put in front of it when `ensure` is set and it holds
// none, or with its first tag taken out when `remove` is set.
std::wstring PlaceDimensionValueTag(std::wstring text, bool ensure, bool remove);

// Writes what the text holds into the string that an annotation is built with: every text
// value, the formatted text with its tag placed, and, from a text in memory, its box.
HRESULT WriteAnnotationText(KxAnnotationTextBase& text, DUx3daStringState& string, bool ensure,
                            bool remove);

}  // namespace Kx3daUtil
