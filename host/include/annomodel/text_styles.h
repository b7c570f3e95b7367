#pragma once

#include <string>
#include <string_view>

#include "objstore/field.h"
#include "paramcore/node.h"
#include "platform/com.h"

// A style that a drafting standard gives a kind of annotation, or that another style takes its
// parts from. Its name is the node's own.
class KX_HOST_API FWxStyle : public RDxNode {
  RSE_OBJECT(FWxStyle, RDxNode);
};

// The number by which the host knows a font, the same for the same name wherever it is asked;
// 0 for no name. A font's name is found again from its number, empty for a number that is none.
KX_HOST_API int DUxFontId(std::wstring_view name);
KX_HOST_API std::wstring DUxFontName(int id);

// A named style of the texts of sketches and annotations: the font that they are drawn in, and
// how large, and the font of the symbols of tolerances and surface textures in them.
class KX_HOST_API DUxTextStyle : public FWxStyle {
  RSE_OBJECT(DUxTextStyle, FWxStyle);

  DUxTextStyle(std::wstring font = L"Arial", double size = 0.35)
      : font_(this, std::move(font)), size_(this, size) {}

  const std::wstring& GetFontName() const { return *font_; }
  void SetFontName(std::wstring font) { font_.Set(std::move(font)); }
  // In centimetres.
  double GetFontSize() const { return *size_; }
  void SetFontSize(double size) { size_.Set(size); }
  const std::wstring& GetGdtFontName() const { return *gdtFont_; }
  void SetGdtFontName(std::wstring font) { gdtFont_.Set(std::move(font)); }

  int GetFontId() const { return DUxFontId(*font_); }
  int GetGdtFontId() const { return DUxFontId(*gdtFont_); }

 private:
  RSeField<std::wstring> font_;
  RSeField<double> size_;
  RSeField<std::wstring> gdtFont_{this, L"Drafting Symbols"};
};

// The conversions of the symbols in a text between the form in which clients write it and the
// form in which the drafting fonts draw it, for a text font and a symbol font. The host's fonts
// draw every character that clients write as it stands, so the text keeps its characters;
// E_INVALIDARG, the text unchanged, for a number that is no font.
namespace KxDrawingUtil {
KX_HOST_API HRESULT SymbolInputString(std::wstring& text, int fontId, int gdtFontId);
KX_HOST_API HRESULT SymbolOutputString(std::wstring& text, int fontId, int gdtFontId);
}  // namespace KxDrawingUtil
