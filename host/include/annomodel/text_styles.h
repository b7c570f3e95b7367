#pragma once

#include <string>

#include "objstore/field.h"
#include "paramcore/node.h"

// A style that a drafting standard gives a kind of annotation, or that another style takes its
// parts from. Its name is the node's own.
class KX_HOST_API FWxStyle : public RDxNode {
  RSE_OBJECT(FWxStyle, RDxNode);
};

// A named style of the texts of sketches and annotations: the font that they are drawn in, and
// how large.
class KX_HOST_API DUxTextStyle : public FWxStyle {
  RSE_OBJECT(DUxTextStyle, FWxStyle);

  DUxTextStyle(std::wstring font = L"Arial", double size = 0.35)
      : font_(this, std::move(font)), size_(this, size) {}

  const std::wstring& GetFontName() const { return *font_; }
  void SetFontName(std::wstring font) { font_.Set(std::move(font)); }
  // In centimetres.
  double GetFontSize() const { return *size_; }
  void SetFontSize(double size) { size_.Set(size); }

 private:
  RSeField<std::wstring> font_;
  RSeField<double> size_;
};
