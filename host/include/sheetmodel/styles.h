#pragma once

#include <optional>
#include <string>
#include <vector>

#include "paramcore/instance.h"
#include "paramcore/parameters/real.h"

// How a sheet's bends are developed into the flat.
enum class MBxUnfoldStyleType { kLinear = 1, kBendTable = 2, kCustomEquation = 4 };

// Where a style stands: held by the document, or only by the library of styles that every
// document may take from; and how it stands against the library's style of its name.
struct MBxStyleStatus {
  bool cached = true;
  // 0 while nothing differs from the library's style of the name; 2 once the document's is
  // edited after it was saved or taken from there.
  LONG updateStatus = 0;
  std::wstring internalName;
  std::wstring description;
};

// One bounded equation of a custom unfold method: the equation holds between the two numbers of
// its variable. Operators: 0 less than, 1 less or equal, 2 equal.
struct MBxBoundedEquation {
  std::wstring equation;
  std::wstring firstNumber;
  LONG firstOperator = 0;
  std::wstring variable;
  std::wstring lastNumber;
  LONG lastOperator = 0;
};

// What an unfold method holds, its texts as users write them.
struct MBxUnfoldStyleValues {
  std::wstring kFactor;
  std::wstring splineFactor = L"1.0";
  bool outerAngle = false;
  bool customEquationOuterAngle = false;
  LONG customEquationType = 1;
  std::vector<MBxBoundedEquation> equations;
  // The rows of a bend table, in the host's own text format.
  std::wstring bendTable;
};

// The number that a K-factor's text is, as the flat pattern reads it; nothing for a text that is
// no finite number, as "abc" or "5 mm".
KX_HOST_API std::optional<double> MBxReadKFactor(const std::wstring& text);

// A way to unfold bends: by a K-factor, a bend table or equations. Its values are texts in the
// document's units, as users write them.
class KX_HOST_API MBxSheetMetalUnfoldStyle : public RDxNode {
  RSE_OBJECT(MBxSheetMetalUnfoldStyle, RDxNode);

  MBxSheetMetalUnfoldStyle() = default;
  MBxSheetMetalUnfoldStyle(std::wstring name, MBxUnfoldStyleType type, MBxUnfoldStyleValues values);

  MBxUnfoldStyleType GetType() const { return *type_; }
  const std::wstring& GetKFactor() const { return values_->kFactor; }
  const MBxUnfoldStyleValues& GetValues() const { return *values_; }
  void SetValues(MBxUnfoldStyleValues values) { values_.Set(std::move(values)); }
  const MBxStyleStatus& GetStatus() const { return *status_; }
  void SetStatus(MBxStyleStatus status) { status_.Set(std::move(status)); }

 private:
  RSeField<MBxUnfoldStyleType> type_{this, MBxUnfoldStyleType::kLinear};
  RSeField<MBxUnfoldStyleValues> values_{this};
  RSeField<MBxStyleStatus> status_{this};
};

// How a feature unfolds: by an unfold method of its own (override type 0), or, with none, by the
// part's. Features that bend keep one as a value.
class MBxUnfoldStyleState {
 public:
  MBxUnfoldStyleState() = default;
  explicit MBxUnfoldStyleState(MBxSheetMetalUnfoldStyle* style)
      : overrideType_(style ? 0 : 1), style_(style) {}

  LONG GetUnfoldStyleOverrideType() const { return overrideType_; }
  // Null when the feature has none of its own, or it was deleted.
  MBxSheetMetalUnfoldStyle* GetUnfoldStyle() const {
    return overrideType_ == 0 ? style_.get() : nullptr;
  }

 private:
  LONG overrideType_ = 1;
  RSeRef<MBxSheetMetalUnfoldStyle> style_;
};

// The lengths of a sheet-metal style, each a text in the document's units.
enum class MBxRuleLength {
  kThickness,
  kBendRadius,
  kMinimumRemnant,
  kReliefWidth,
  kReliefDepth,
  kTwoBendIntersectionSize,
  kThreeBendIntersectionSize,
  kTransitionRadius,
  kGapSize,
};
inline constexpr int kRuleLengthCount = 9;

// Its choices, each kept as the model's value.
enum class MBxRuleChoice {
  kBendReliefType,
  kBendTransitionType,
  kTwoBendIntersectionType,
  kThreeBendIntersectionType,
  kPunchRepresentation,
  kBendAngleRepresentation,
};
inline constexpr int kRuleChoiceCount = 6;

struct MBxRuleStyleValues {
  std::wstring lengths[kRuleLengthCount];
  LONG choices[kRuleChoiceCount] = {1, 1, 1, 1, 1, 0};
};

// A material that a style's sheet is made of.
class KX_HOST_API MBxMaterialStyle : public RDxNode {
  RSE_OBJECT(MBxMaterialStyle, RDxNode);

  MBxMaterialStyle() = default;
  MBxMaterialStyle(std::wstring name, double density);

  // Grams per cubic centimetre.
  double GetDensity() const { return *density_; }

 private:
  RSeField<double> density_{this, 0.0};
};

// A named set of sheet values: its thickness and bend radius, its reliefs and corners, its
// material, and the way it unfolds.
class KX_HOST_API MBxSheetMetalRuleStyle : public RDxNode {
  RSE_OBJECT(MBxSheetMetalRuleStyle, RDxNode);

  MBxSheetMetalRuleStyle() = default;
  MBxSheetMetalRuleStyle(std::wstring name, MBxRuleStyleValues values,
                         MBxSheetMetalUnfoldStyle* unfoldStyle, MBxMaterialStyle* material);

  const std::wstring& GetLength(MBxRuleLength length) const {
    return values_->lengths[static_cast<int>(length)];
  }
  LONG GetChoice(MBxRuleChoice choice) const { return values_->choices[static_cast<int>(choice)]; }
  const std::wstring& GetThickness() const { return GetLength(MBxRuleLength::kThickness); }
  const std::wstring& GetBendRadius() const { return GetLength(MBxRuleLength::kBendRadius); }
  const MBxRuleStyleValues& GetValues() const { return *values_; }
  void SetValues(MBxRuleStyleValues values) { values_.Set(std::move(values)); }
  MBxSheetMetalUnfoldStyle* GetSheetMetalUnfoldStyle() const { return *unfoldStyle_; }
  void SetSheetMetalUnfoldStyle(MBxSheetMetalUnfoldStyle* style) { unfoldStyle_.Set(style); }
  MBxMaterialStyle* GetMaterialStyle() const { return *material_; }
  void SetMaterialStyle(MBxMaterialStyle* material) { material_.Set(material); }
  const MBxStyleStatus& GetStatus() const { return *status_; }
  void SetStatus(MBxStyleStatus status) { status_.Set(std::move(status)); }

 private:
  RSeField<MBxRuleStyleValues> values_{this};
  RSeField<RSeRef<MBxSheetMetalUnfoldStyle>> unfoldStyle_{this};
  RSeField<RSeRef<MBxMaterialStyle>> material_{this};
  RSeField<MBxStyleStatus> status_{this};
};

class RDxBody;

// A body's style of its own, and the thickness parameter that its sheet stands on.
struct MBxBodyStyle {
  RSeRef<RDxBody> body;
  RSeRef<MBxSheetMetalRuleStyle> style;
  RSeRef<RDxReal> thickness;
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
  // The unfold method that the part unfolds by: the active style's, unless it has one of its own.
  MBxSheetMetalUnfoldStyle* GetActiveUnfoldStyle() const;
  // The bodies that have a style of their own.
  const std::vector<MBxBodyStyle>& GetBodyStyles() const { return *bodyStyles_; }
  void SetBodyStyles(std::vector<MBxBodyStyle> styles) { bodyStyles_.Set(std::move(styles)); }
  // Null for a body that takes the active style.
  MBxSheetMetalRuleStyle* GetBodyStyleOverride(const RDxBody& body) const;
  // The thickness that the sheet of the body stands on: that of its own style, else the part's.
  RDxReal* GetSheetThickness(const RDxBody* body) const;

  // The settings of the part of the fragment; null in a part that is no sheet-metal part.
  static MBxUserSettingsAttribute* Of(const RDxFragment& fragment);

 private:
  RSeField<RSeRef<MBxSheetMetalRuleStyle>> ruleStyle_{this};
  RSeField<RSeRef<MBxSheetMetalUnfoldStyle>> unfoldStyle_{this};
  RSeField<bool> useRuleStyleUnfoldStyle_{this, true};
  RSeField<std::vector<MBxBodyStyle>> bodyStyles_{this};
};

// How many of the part's settings, bodies, styles and features use the style: the active style,
// the styles of bodies, the active unfold method, the unfold methods of the document's styles and
// those that features unfold by count.
KX_HOST_API LONG MBxStyleUseCount(const RDxNode& style);

// Gives a new part the sheet values that it starts with: one style of 1 mm sheet and bend radius,
// unfolded by a K-factor of 0.44, a few materials, and the settings that follow the style. Within
// the caller's transaction.
KX_HOST_API HRESULT MBxSeedSheetMetalPart(RDxFragment& fragment);
