/*
 * Composes the string that an annotation is built with from a definition's text, and puts in or
 * takes out the dimension-value tag. Font values come from the annotation service borrowed from
 * the factory. Text objects are read and written as whole states through ReadState and WriteState,
 * and KxCopyTextValues carries the text values between two states, so whatever must survive that
 * copy is saved before it and put back after it.
 */
#include "annotations/core/text/text_composition.h"

#include <algorithm>

#include "annomodel/styles.h"
#include "annosvc/annotation_service.h"
#include "annotations/core/text/annotation_text.h"
#include "annotations/core/text/texts.h"
#include "apikit/early_return.h"
#include "core/factory/private_factory.h"

namespace {

constexpr std::wstring_view kElementEnd = L"/>";

std::wstring WithoutSpaces(std::wstring_view text) {
  std::wstring kept(text);
  std::erase(kept, L' ');
  return kept;
}

}  // namespace

namespace Kx3daUtil {

bool ContainsDimensionValueTag(std::wstring_view text, std::wstring_view tag) {
  if (text.find(tag) != std::wstring_view::npos) {
    return true;
  }
  // The subtraction below is unsigned, so a tag shorter than the element end would wrap around to
  // a huge length.
  if (tag.size() < kElementEnd.size()) {
    return false;
  }
  // For the dimension-value tag the head is "<DimensionValue". It must stand in the text exactly,
  // so spaces are tolerated only after it: "<DimensionValue />" is found by its head, closed at
  // the next "/>" and matches once its spaces are dropped.
  const std::wstring_view head = tag.substr(0, tag.size() - kElementEnd.size());
  const size_t start = text.find(head);
  if (start == std::wstring_view::npos) {
    return false;
  }
  const size_t end = text.find(kElementEnd, start + head.size());
  if (end == std::wstring_view::npos) {
    return false;
  }
  const std::wstring element = WithoutSpaces(text.substr(start, end + kElementEnd.size() - start));
  return element.find(tag) != std::wstring::npos;
}

// Removal is decided first and returns, so `ensure` has no effect beside `remove`. One call takes
// out at most one tag, and an exactly written tag goes before a spaced one, even if the spaced one
// stands earlier.
std::wstring PlaceDimensionValueTag(std::wstring text, bool ensure, bool remove) {
  const std::wstring_view tag = kDimensionValueTag;
  if (remove) {
    size_t at = text.find(tag);
    if (at != std::wstring::npos) {
      return text.erase(at, tag.size());
    }
    // The tag may stand with spaces inside it.
    const std::wstring_view head = tag.substr(0, tag.size() - kElementEnd.size());
    at = text.find(head);
    // A missing head passes its npos on to `end`, so the single test below covers both a missing
    // head and a missing end.
    const size_t end = at == std::wstring::npos ? at : text.find(kElementEnd, at + head.size());
    // The whole element must equal the tag once its spaces are gone, so an element that carries
    // more, such as "<DimensionValue a/>", stays in the text.
    if (end != std::wstring::npos &&
        WithoutSpaces(std::wstring_view(text).substr(at, end + kElementEnd.size() - at)) == tag) {
      text.erase(at, end + kElementEnd.size() - at);
    }
    return text;
  }
  if (ensure && !ContainsDimensionValueTag(text, tag)) {
    text.insert(0, tag);
  }
  return text;
}

HRESULT CreateDimensionStyleText(KxAnnotationTextBase& text, const DUxDimensionStyle* style,
                                 CCalvoraPvtFactory* factory) {
  KX_REQUIRE(style, E_INVALIDARG);
  const DUxTextStyle* textStyle = style->GetTextStyle();
  KX_REQUIRE(textStyle && factory, E_FAIL);
  IKxAnnotationService* service = nullptr;
  KX_TRY(factory->Borrow(&_IKxTarvelonDocumentSupport::GetAnnotationService, service));
  KX_REQUIRE(service, E_FAIL);
  // The service fills a scratch string, not the text's own state. Only the values that
  // KxCopyTextValues takes then reach the text, and the rest, such as its box, stay as they were
  // read.
  DUx3daStringState scratch;
  service->ApplyTextStyle(scratch, *textStyle);
  scratch.formattedText = style->GetPrefixText() + kDimensionValueTag + style->GetSuffixText();

  DUx3daStringState state;
  KX_TRY(text.ReadState(state));
  // Taken before the copy, as the fallback for a style whose alignment lies outside 0 to 2.
  const int alignment = state.fractionFormat;
  KxCopyTextValues(scratch, state);
  // The host's codes of a dimension style's alignment are those of a string.
  const int given = style->GetFractionStackAlignment();
  const bool known = given >= 0 && given <= 2;
  state.fractionFormat = known ? given : alignment;
  // The write comes before the verdict on the alignment, so with E_UNEXPECTED the style's other
  // values are already in the text.
  KX_TRY(text.WriteState(state));
  return known ? S_OK : E_UNEXPECTED;
}

HRESULT ApplyTextStyle(CCalvoraPvtFactory* factory, const DUxTextStyle* style,
                       DUx3daStringState& string) {
  KX_REQUIRE(style && factory, E_FAIL);
  IKxAnnotationService* service = nullptr;
  KX_TRY(factory->Borrow(&_IKxTarvelonDocumentSupport::GetAnnotationService, service));
  KX_REQUIRE(service, E_FAIL);
  service->ApplyTextStyle(string, *style);
  return S_OK;
}

HRESULT WriteAnnotationText(KxAnnotationTextBase& text, DUx3daStringState& string, bool ensure,
                            bool remove) {
  DUx3daStringState given;
  KX_TRY(text.ReadState(given));
  // The copy below replaces the string's attribute. The earlier one is kept so that a font already
  // given to the string holds when the text has no attribute of its own.
  const std::wstring attribute = string.attribute;
  KxCopyTextValues(given, string);
  if (given.attribute.empty()) {
    string.attribute = attribute;
  }
  // Replaces the plain copy of the formatted text: "R5" with `ensure` set becomes
  // "<DimensionValue/>R5", while the text object itself is not changed.
  string.formattedText = PlaceDimensionValueTag(given.formattedText, ensure, remove);
  // A text in memory carries the box that its definition was given.
  if (dynamic_cast<CKxTransientModelAnnotationText*>(&text)) {
    string.boxType = given.boxType;
  }
  return S_OK;
}

HRESULT SymbolInputString(std::wstring& text, const RSeRef<DUxTextStyle>& style) {
  KX_REQUIRE(style, E_FAIL);
  return KxDrawingUtil::SymbolInputString(text, style->GetFontId(), style->GetGdtFontId());
}

HRESULT SymbolOutputString(std::wstring& text, const RSeRef<DUxTextStyle>& style) {
  KX_REQUIRE(style, E_FAIL);
  return KxDrawingUtil::SymbolOutputString(text, style->GetFontId(), style->GetGdtFontId());
}

}  // namespace Kx3daUtil
