#pragma once

#include <string>
#include <string_view>

#include "annomodel/annotations.h"
#include "objstore/ref.h"
#include "platform/com.h"

class CCalvoraPvtFactory;
class DUxDimensionStyle;
class DUxTextStyle;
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

// Starts the text from a dimension style: the values that a string takes of the style's text
// style, the formatted text of the style's prefix, the dimension-value tag and its suffix, and
// its fraction alignment. E_INVALIDARG for no style; E_FAIL for a style without text style or a
// document without annotation service; E_UNEXPECTED, with the alignment left as it was, for an
// alignment that clients have no code for.
HRESULT CreateDimensionStyleText(KxAnnotationTextBase& text, const DUxDimensionStyle* style,
                                 CCalvoraPvtFactory* factory);

// Gives the string that a note is built with the font of its kind's text style; E_FAIL for no
// style, or no factory or annotation service.
HRESULT ApplyTextStyle(CCalvoraPvtFactory* factory, const DUxTextStyle* style,
                       DUx3daStringState& string);

// Writes what the text holds into the string that an annotation is built with: every text
// value, the formatted text with its tag placed, and, from a text in memory, its box.
HRESULT WriteAnnotationText(KxAnnotationTextBase& text, DUx3daStringState& string, bool ensure,
                            bool remove);

// Turn a symbol's text from the form that clients write into that of the style's fonts, and
// back; E_FAIL for no text style, else the conversion's result.
HRESULT SymbolInputString(std::wstring& text, const RSeRef<DUxTextStyle>& style);
HRESULT SymbolOutputString(std::wstring& text, const RSeRef<DUxTextStyle>& style);

}  // namespace Kx3daUtil
