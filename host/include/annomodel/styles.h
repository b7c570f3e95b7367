#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "annomodel/text_styles.h"
#include "objstore/map.h"
#include "objstore/ref.h"

// How the leaders of a kind of annotation are drawn: how far a landing reaches past the node it
// starts at.
class KX_HOST_API DUxLeaderStyle : public FWxStyle {
  RSE_OBJECT(DUxLeaderStyle, FWxStyle);

  explicit DUxLeaderStyle(double overshoot = 0) : overshoot_(this, overshoot) {}

  // In centimetres.
  double GetExtensionLineOvershoot() const { return *overshoot_; }
  void SetExtensionLineOvershoot(double overshoot) { overshoot_.Set(overshoot); }

 private:
  RSeField<double> overshoot_;
};

// A style that takes a text style for its texts and a leader style for its leaders.
class KX_HOST_API DUxTextAndLeaderStyle : public FWxStyle {
  RSE_OBJECT(DUxTextAndLeaderStyle, FWxStyle);

  DUxTextAndLeaderStyle(DUxTextStyle* text = nullptr, DUxLeaderStyle* leader = nullptr)
      : text_(this, text), leader_(this, leader) {}

  DUxTextStyle* GetTextStyle() const { return text_->get(); }
  void SetTextStyle(DUxTextStyle* text) { text_.Set(text); }
  DUxLeaderStyle* GetLeaderStyle() const { return leader_->get(); }
  void SetLeaderStyle(DUxLeaderStyle* leader) { leader_.Set(leader); }

 private:
  RSeField<RSeRef<DUxTextStyle>> text_;
  RSeField<RSeRef<DUxLeaderStyle>> leader_;
};

// The style of dimensions and of the annotations that are drawn as they are: besides its text
// and leader styles, what stands before and after a measured value, and how fractions stack
// (0 lower, 1 middle, 2 upper).
//
// A dimension style of a kind of annotation ("LinearDimension" ... "DatumId") also names that
// kind, and gives its precisions and its unit of length, which is the document's while none is
// named.
class KX_HOST_API DUxDimensionStyle : public DUxTextAndLeaderStyle {
  RSE_OBJECT(DUxDimensionStyle, DUxTextAndLeaderStyle);

  using DUxTextAndLeaderStyle::DUxTextAndLeaderStyle;
  explicit DUxDimensionStyle(std::wstring kindName) : kindName_(this, std::move(kindName)) {}

  // Empty for a style that no kind names.
  const std::wstring& GetKindName() const { return *kindName_; }
  int GetPrecision() const { return *precision_; }
  int GetTolerancePrecision() const { return *tolerancePrecision_; }
  void SetPrecisions(int precision, int tolerancePrecision) {
    precision_.Set(precision);
    tolerancePrecision_.Set(tolerancePrecision);
  }
  // A unit's symbol ("mm"); empty for the document's unit of length.
  const std::wstring& GetLengthUnit() const { return *lengthUnit_; }
  void SetLengthUnit(std::wstring unit) { lengthUnit_.Set(std::move(unit)); }
  // Whether the extension lines are hidden and the arrowheads inside, for new linear dimensions.
  bool GetLinHideExtLine1() const { return false; }
  bool GetLinHideExtLine2() const { return false; }
  bool GetLinArrowHeadsInside() const { return true; }
  // What new angular, diameter and radius dimensions take: the angle's places, which sides and
  // leaders they are drawn with.
  int GetAngularPrecision() const { return *angularPrecision_; }
  void SetAngularPrecision(int precision) { angularPrecision_.Set(precision); }
  bool GetAngArrowHeadsInside() const { return true; }
  bool GetAngOppositeAngle() const { return false; }
  bool GetAngUseQuadrant() const { return true; }
  bool GetDiaArrowHeadsInside() const { return false; }
  bool GetDiaLeaderFromCenter() const { return false; }
  bool GetRadArrowHeadsInside() const { return false; }
  bool GetRadJogged() const { return false; }
  bool GetRadLeaderFromCenter() const { return false; }

  const std::wstring& GetPrefixText() const { return *prefix_; }
  void SetPrefixText(std::wstring prefix) { prefix_.Set(std::move(prefix)); }
  const std::wstring& GetSuffixText() const { return *suffix_; }
  void SetSuffixText(std::wstring suffix) { suffix_.Set(std::move(suffix)); }
  int GetFractionStackAlignment() const { return *fractionStackAlignment_; }
  void SetFractionStackAlignment(int alignment) { fractionStackAlignment_.Set(alignment); }

 private:
  RSeField<std::wstring> kindName_{this};
  RSeField<int> precision_{this, 2};
  RSeField<int> tolerancePrecision_{this, 2};
  RSeField<int> angularPrecision_{this, 2};
  RSeField<std::wstring> lengthUnit_{this};
  RSeField<std::wstring> prefix_{this};
  RSeField<std::wstring> suffix_{this};
  RSeField<int> fractionStackAlignment_{this, 1};
};

// The style of welding symbols.
class KX_HOST_API DUxWeldStyle : public DUxTextAndLeaderStyle {
  RSE_OBJECT(DUxWeldStyle, DUxTextAndLeaderStyle);

  using DUxTextAndLeaderStyle::DUxTextAndLeaderStyle;
};

// The style of surface-texture symbols. The drafting standard that rules their slots is the
// active one.
class KX_HOST_API DUxSurfaceTextureStyle : public DUxTextAndLeaderStyle {
  RSE_OBJECT(DUxSurfaceTextureStyle, DUxTextAndLeaderStyle);

  using DUxTextAndLeaderStyle::DUxTextAndLeaderStyle;
};

// A drafting standard: its type code (1 to 13) and the style that it gives each kind of
// annotation, by the kind's name ("LeaderText", "TextGeneralNote", "SurfaceTexture", "Weld", and
// the kinds of dimensions and tolerances).
class KX_HOST_API DUxStandardStyle : public FWxStyle {
  RSE_OBJECT(DUxStandardStyle, FWxStyle);

  explicit DUxStandardStyle(int type = 1) : type_(this, type) {}

  int StandardType() const { return *type_; }
  void SetStandardType(int type) { type_.Set(type); }

  // The style of the kind; null for a kind that the standard gives none, or one since deleted.
  FWxStyle* ObjectDefaultsEntry(std::string_view kind) const {
    const RSeRef<FWxStyle>* style = defaults_.Find(kind);
    return style ? style->get() : nullptr;
  }
  void SetObjectDefault(std::string kind, FWxStyle* style) {
    defaults_.Set(std::move(kind), RSeRef<FWxStyle>(style));
  }

 private:
  RSeField<int> type_;
  RSeMap<std::string, RSeRef<FWxStyle>> defaults_{this};
};
