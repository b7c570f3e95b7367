#pragma once

#include <string>

#include "paramcore/instance.h"
#include "paramcore/parameters/real.h"

// How a sheet's bends are developed into the flat.
enum class MBxUnfoldStyleType { kLinear = 28673, kBendTable = 28674, kCustomEquation = 28675 };

// A way to unfold bends: by a K-factor, a bend table or equations. Its values are texts in the
// document's units, as users write them.
class KX_HOST_API MBxSheetMetalUnfoldStyle : public RDxNode {
  RSE_OBJECT(MBxSheetMetalUnfoldStyle, RDxNode);

  MBxSheetMetalUnfoldStyle() = default;
  MBxSheetMetalUnfoldStyle(std::wstring name, MBxUnfoldStyleType type, std::wstring kFactor);

  MBxUnfoldStyleType GetType() const { return *type_; }
  const std::wstring& GetKFactor() const { return *kFactor_; }
  void SetKFactor(std::wstring kFactor) { kFactor_.Set(std::move(kFactor)); }

 private:
  RSeField<MBxUnfoldStyleType> type_{this, MBxUnfoldStyleType::kLinear};
  RSeField<std::wstring> kFactor_{this};
};

// A named set of sheet values: its thickness and bend radius, and the way it unfolds.
class KX_HOST_API MBxSheetMetalRuleStyle : public RDxNode {
  RSE_OBJECT(MBxSheetMetalRuleStyle, RDxNode);

  MBxSheetMetalRuleStyle() = default;
  MBxSheetMetalRuleStyle(std::wstring name, std::wstring thickness, std::wstring bendRadius,
                         MBxSheetMetalUnfoldStyle* unfoldStyle);

  const std::wstring& GetThickness() const { return *thickness_; }
  void SetThickness(std::wstring thickness) { thickness_.Set(std::move(thickness)); }
  const std::wstring& GetBendRadius() const { return *bendRadius_; }
  void SetBendRadius(std::wstring radius) { bendRadius_.Set(std::move(radius)); }
  MBxSheetMetalUnfoldStyle* GetSheetMetalUnfoldStyle() const { return *unfoldStyle_; }

 private:
  RSeField<std::wstring> thickness_{this};
  RSeField<std::wstring> bendRadius_{this};
  RSeField<RSeRef<MBxSheetMetalUnfoldStyle>> unfoldStyle_{this};
};

// What a sheet-metal part works with: its active style and unfold method, and the parameters of
// thickness and radii that follow the style, which its features stand on.
class KX_HOST_API MBxUserSettingsAttribute : public RDxInstance {
  RSE_OBJECT(MBxUserSettingsAttribute, RDxInstance);

  static constexpr RDxStateSlot<RDxReal> kThickness = {0};
  static constexpr RDxStateSlot<RDxReal> kBendRadius = {1};
  static constexpr RDxStateSlot<RDxReal> kTransitionRadius = {2};

  MBxSheetMetalRuleStyle* GetSheetMetalRuleStyle() const { return *ruleStyle_; }
  MBxSheetMetalUnfoldStyle* GetSheetMetalUnfoldStyle() const { return *unfoldStyle_; }
  bool UseRuleStyleUnfoldStyle() const { return *useRuleStyleUnfoldStyle_; }
  void SetSheetMetalRuleStyle(MBxSheetMetalRuleStyle* style) { ruleStyle_.Set(style); }
  void SetSheetMetalUnfoldStyle(MBxSheetMetalUnfoldStyle* style) { unfoldStyle_.Set(style); }

  // The settings of the part of the fragment; null in a part that is no sheet-metal part.
  static MBxUserSettingsAttribute* Of(const RDxFragment& fragment);

 private:
  RSeField<RSeRef<MBxSheetMetalRuleStyle>> ruleStyle_{this};
  RSeField<RSeRef<MBxSheetMetalUnfoldStyle>> unfoldStyle_{this};
  RSeField<bool> useRuleStyleUnfoldStyle_{this, true};
};

// Gives a new part the sheet values that it starts with: one style of 1 mm sheet and bend radius,
// unfolded by a K-factor of 0.44, and the settings that follow it. Within the caller's transaction.
KX_HOST_API HRESULT MBxSeedSheetMetalPart(RDxFragment& fragment);
