#pragma once

#include <string>
#include <string_view>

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

// The style of dimensions and of the annotations that are drawn as they are: the text style and
// leader style it takes, what stands before and after a measured value, and how fractions stack
// (0 lower, 1 middle, 2 upper).
class KX_HOST_API DUxDimensionStyle : public FWxStyle {
  RSE_OBJECT(DUxDimensionStyle, FWxStyle);

  DUxDimensionStyle(DUxTextStyle* text = nullptr, DUxLeaderStyle* leader = nullptr)
      : text_(this, text), leader_(this, leader) {}

  DUxTextStyle* GetTextStyle() const { return text_->get(); }
  void SetTextStyle(DUxTextStyle* text) { text_.Set(text); }
  DUxLeaderStyle* GetLeaderStyle() const { return leader_->get(); }
  void SetLeaderStyle(DUxLeaderStyle* leader) { leader_.Set(leader); }
  const std::wstring& GetPrefixText() const { return *prefix_; }
  void SetPrefixText(std::wstring prefix) { prefix_.Set(std::move(prefix)); }
  const std::wstring& GetSuffixText() const { return *suffix_; }
  void SetSuffixText(std::wstring suffix) { suffix_.Set(std::move(suffix)); }
  int GetFractionStackAlignment() const { return *fractionStackAlignment_; }
  void SetFractionStackAlignment(int alignment) { fractionStackAlignment_.Set(alignment); }

 private:
  RSeField<RSeRef<DUxTextStyle>> text_;
  RSeField<RSeRef<DUxLeaderStyle>> leader_;
  RSeField<std::wstring> prefix_{this};
  RSeField<std::wstring> suffix_{this};
  RSeField<int> fractionStackAlignment_{this, 1};
};

// The style of welding symbols: the text style of their notes and the leader style they take.
class KX_HOST_API DUxWeldStyle : public FWxStyle {
  RSE_OBJECT(DUxWeldStyle, FWxStyle);

  DUxWeldStyle(DUxTextStyle* text = nullptr, DUxLeaderStyle* leader = nullptr)
      : text_(this, text), leader_(this, leader) {}

  DUxTextStyle* GetTextStyle() const { return text_->get(); }
  DUxLeaderStyle* GetLeaderStyle() const { return leader_->get(); }

 private:
  RSeField<RSeRef<DUxTextStyle>> text_;
  RSeField<RSeRef<DUxLeaderStyle>> leader_;
};

// The style of surface-texture symbols: the text style of their values and the leader style they
// take. The drafting standard that rules their slots is the active one.
class KX_HOST_API DUxSurfaceTextureStyle : public FWxStyle {
  RSE_OBJECT(DUxSurfaceTextureStyle, FWxStyle);

  DUxSurfaceTextureStyle(DUxTextStyle* text = nullptr, DUxLeaderStyle* leader = nullptr)
      : text_(this, text), leader_(this, leader) {}

  DUxTextStyle* GetTextStyle() const { return text_->get(); }
  DUxLeaderStyle* GetLeaderStyle() const { return leader_->get(); }

 private:
  RSeField<RSeRef<DUxTextStyle>> text_;
  RSeField<RSeRef<DUxLeaderStyle>> leader_;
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
