/*
 * Builds the styles and settings of a sheet metal part, resolves which style or thickness is in
 * force, and counts the uses of a style. The settings node is the hub: it is found by walking the
 * fragment, and leads to the rule style, the unfold style, the entries of single bodies and the
 * part's parameters. Seeding makes that node. In a fragment without one, the use count rests on
 * rules, bends and features alone.
 */
#include "sheetmodel/styles.h"

#include <cmath>
#include <cwchar>

#include "apikit/early_return.h"
#include "dsgmodel/body.h"
#include "dsgmodel/features/sheetmetal/bend.h"
#include "paramcore/fragment.h"
#include "paramcore/parameters/param_util.h"

RSE_DEFINE_OBJECT(MBxSheetMetalUnfoldStyle);
RSE_DEFINE_OBJECT(MBxMaterialStyle);
RSE_DEFINE_OBJECT(MBxSheetMetalRuleStyle);
RSE_DEFINE_OBJECT(MBxUserSettingsAttribute);

MBxSheetMetalUnfoldStyle::MBxSheetMetalUnfoldStyle(std::wstring name, MBxUnfoldStyleType type,
                                                   MBxUnfoldStyleValues values)
    : type_(this, type), values_(this, std::move(values)) {
  SetName(std::move(name));
}

MBxMaterialStyle::MBxMaterialStyle(std::wstring name, double density) : density_(this, density) {
  SetName(std::move(name));
}

MBxSheetMetalRuleStyle::MBxSheetMetalRuleStyle(std::wstring name, MBxRuleStyleValues values,
                                               MBxSheetMetalUnfoldStyle* unfoldStyle,
                                               MBxMaterialStyle* material)
    : values_(this, std::move(values)), unfoldStyle_(this, unfoldStyle), material_(this, material) {
  SetName(std::move(name));
}

// When the rule decides, a missing rule gives null and does not fall back on the unfold style of
// the settings.
MBxSheetMetalUnfoldStyle* MBxUserSettingsAttribute::GetActiveUnfoldStyle() const {
  if (UseRuleStyleUnfoldStyle()) {
    const MBxSheetMetalRuleStyle* rule = GetSheetMetalRuleStyle();
    return rule ? rule->GetSheetMetalUnfoldStyle() : nullptr;
  }
  return GetSheetMetalUnfoldStyle();
}

// The first entry of the body decides, so null means either no entry or an entry without a style.
MBxSheetMetalRuleStyle* MBxUserSettingsAttribute::GetBodyStyleOverride(const RDxBody& body) const {
  for (const MBxBodyStyle& entry : GetBodyStyles()) {
    if (entry.body.get() == &body) {
      return entry.style.get();
    }
  }
  return nullptr;
}

RDxReal* MBxUserSettingsAttribute::GetSheetThickness(const RDxBody* body) const {
  for (const MBxBodyStyle& entry : GetBodyStyles()) {
    // The test of body keeps a null argument from matching an entry whose own body is null. An
    // entry without a thickness is passed over, and the part's thickness then applies.
    if (body && entry.body.get() == body && entry.thickness.get()) {
      return entry.thickness.get();
    }
  }
  return GetState(kThickness);
}

// Null means that the fragment has no settings, which callers use to tell such parts apart.
MBxUserSettingsAttribute* MBxUserSettingsAttribute::Of(const RDxFragment& fragment) {
  // The settings are made with the part, so the walk ends near the front of a long list.
  for (RDxNode* node : fragment.GetNodes()) {
    if (auto* settings = KxMetaCast<MBxUserSettingsAttribute>(node)) {
      return settings;
    }
  }
  return nullptr;
}

// Counts references, not users, so one style can count more than once: an unfold style that is
// active and also named by one cached rule gives 2.
LONG MBxStyleUseCount(const RDxNode& style) {
  const RDxFragment* fragment = style.GetFragment();
  if (!fragment || style.IsDeleted()) {
    return 0;
  }
  LONG count = 0;
  if (const MBxUserSettingsAttribute* settings = MBxUserSettingsAttribute::Of(*fragment)) {
    // Each comparison adds 1 when true and 0 when false.
    count += settings->GetSheetMetalRuleStyle() == &style;
    count += settings->GetActiveUnfoldStyle() == &style;
    for (const MBxBodyStyle& entry : settings->GetBodyStyles()) {
      // An entry whose body is null does not count, even if it still names the style.
      count += entry.body.get() && entry.style.get() == &style;
    }
  }
  for (const MBxSheetMetalRuleStyle* rule : fragment->GetNodes().Items<MBxSheetMetalRuleStyle>()) {
    if (!rule->IsDeleted() && rule->GetStatus().cached &&
        rule->GetSheetMetalUnfoldStyle() == &style) {
      ++count;
    }
  }
  // Features that unfold by a method of their own: a bend keeps it as a value, the others as
  // a state, on which they then depend.
  for (const MBxBend* bend : fragment->GetNodes().Items<MBxBend>()) {
    count += !bend->IsDeleted() && bend->GetUnfoldStyleState().GetUnfoldStyle() == &style;
  }
  for (const RDxFeature* feature : style.Dependents().Items<RDxFeature>()) {
    count += !feature->IsDeleted();
  }
  return count;
}

namespace {

HRESULT MakeNamedParameter(RDxFragment& fragment, const std::wstring& name,
                           const std::wstring& expression, RDxReal*& parameter) {
  KX_TRY(RDxParamUtil::MakeModelParameter(fragment, expression, RDxUnitKind::kLength, parameter));
  // By its name, which expressions then find it by, not only shown under it.
  return parameter->Rename(name);
}

MBxStyleStatus StatusNamed(const std::wstring& internalName) {
  MBxStyleStatus status;
  status.internalName = internalName;
  return status;
}

}  // namespace

// The order matters: the rule style refers to the unfold style and the material, and the
// parameters take their expressions from the rule style. A parameter that fails ends the seeding
// with the styles and settings already made.
HRESULT MBxSeedSheetMetalPart(RDxFragment& fragment) {
  MBxUnfoldStyleValues linear;
  linear.kFactor = L"0.44";
  auto* unfold = fragment.Create<MBxSheetMetalUnfoldStyle>(L"Default_KFactor",
                                                           MBxUnfoldStyleType::kLinear, linear);
  unfold->SetStatus(StatusNamed(L"Default_KFactor"));
  auto* steel = fragment.Create<MBxMaterialStyle>(L"Steel", 7.85);
  fragment.Create<MBxMaterialStyle>(L"Aluminum", 2.70);
  fragment.Create<MBxMaterialStyle>(L"Copper", 8.96);
  MBxRuleStyleValues values;
  // All lengths start at 1 mm, so that none stays empty, and the two that differ are then set by
  // their enum index.
  for (std::wstring& length : values.lengths) {
    length = L"1 mm";
  }
  values.lengths[static_cast<int>(MBxRuleLength::kMinimumRemnant)] = L"2 mm";
  values.lengths[static_cast<int>(MBxRuleLength::kGapSize)] = L"0.5 mm";
  auto* style = fragment.Create<MBxSheetMetalRuleStyle>(L"Default", values, unfold, steel);
  style->SetStatus(StatusNamed(L"Default"));
  auto* settings = fragment.Create<MBxUserSettingsAttribute>();
  settings->SetSheetMetalRuleStyle(style);
  settings->SetSheetMetalUnfoldStyle(unfold);
  RDxReal* thickness = nullptr;
  RDxReal* bendRadius = nullptr;
  RDxReal* transitionRadius = nullptr;
  KX_TRY(MakeNamedParameter(fragment, L"Thickness", style->GetThickness(), thickness));
  KX_TRY(MakeNamedParameter(fragment, L"BendRadius", style->GetBendRadius(), bendRadius));
  KX_TRY(MakeNamedParameter(fragment, L"TransitionRadius",
                            style->GetLength(MBxRuleLength::kTransitionRadius), transitionRadius));
  // The states are set after all three parameters exist, so the settings never hold just some of
  // them.
  settings->SetState(MBxUserSettingsAttribute::kThickness, thickness);
  settings->SetState(MBxUserSettingsAttribute::kBendRadius, bendRadius);
  settings->SetState(MBxUserSettingsAttribute::kTransitionRadius, transitionRadius);
  return S_OK;
}

// The whole text must be one finite number: "0.44" gives 0.44, while "0.44 mm" stops at the space
// and gives nothing. The range is not checked, so a negative number passes. The decimal sign
// follows the C locale.
std::optional<double> MBxReadKFactor(const std::wstring& text) {
  wchar_t* end = nullptr;
  const double factor = std::wcstod(text.c_str(), &end);
  // Empty text needs its own test, because the parse then ends on the terminator just as a good
  // one does. Texts such as "inf" or "1e999" parse, but are not finite.
  if (text.empty() || *end != L'\0' || !std::isfinite(factor)) {
    return std::nullopt;
  }
  return factor;
}
