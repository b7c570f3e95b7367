#include "sheetmodel/styles.h"

#include "apikit/early_return.h"
#include "paramcore/fragment.h"
#include "paramcore/parameters/param_util.h"

RSE_DEFINE_OBJECT(MBxSheetMetalUnfoldStyle);
RSE_DEFINE_OBJECT(MBxSheetMetalRuleStyle);
RSE_DEFINE_OBJECT(MBxUserSettingsAttribute);

MBxSheetMetalUnfoldStyle::MBxSheetMetalUnfoldStyle(std::wstring name, MBxUnfoldStyleType type,
                                                   std::wstring kFactor)
    : type_(this, type), kFactor_(this, std::move(kFactor)) {
  SetName(std::move(name));
}

MBxSheetMetalRuleStyle::MBxSheetMetalRuleStyle(std::wstring name, std::wstring thickness,
                                               std::wstring bendRadius,
                                               MBxSheetMetalUnfoldStyle* unfoldStyle)
    : thickness_(this, std::move(thickness)),
      bendRadius_(this, std::move(bendRadius)),
      unfoldStyle_(this, unfoldStyle) {
  SetName(std::move(name));
}

MBxUserSettingsAttribute* MBxUserSettingsAttribute::Of(const RDxFragment& fragment) {
  const auto settings = fragment.GetNodes().Items<MBxUserSettingsAttribute>();
  return settings.empty() ? nullptr : settings.front();
}

namespace {

HRESULT MakeNamedParameter(RDxFragment& fragment, const std::wstring& name,
                           const std::wstring& expression, RDxReal*& parameter) {
  KX_TRY(RDxParamUtil::MakeModelParameter(fragment, expression, RDxUnitKind::kLength, parameter));
  parameter->SetName(name);
  return S_OK;
}

}  // namespace

HRESULT MBxSeedSheetMetalPart(RDxFragment& fragment) {
  auto* unfold = fragment.Create<MBxSheetMetalUnfoldStyle>(L"Default_KFactor",
                                                           MBxUnfoldStyleType::kLinear, L"0.44");
  auto* style = fragment.Create<MBxSheetMetalRuleStyle>(L"Default", L"1 mm", L"1 mm", unfold);
  auto* settings = fragment.Create<MBxUserSettingsAttribute>();
  settings->SetSheetMetalRuleStyle(style);
  settings->SetSheetMetalUnfoldStyle(unfold);
  RDxReal* thickness = nullptr;
  RDxReal* bendRadius = nullptr;
  RDxReal* transitionRadius = nullptr;
  KX_TRY(MakeNamedParameter(fragment, L"Thickness", style->GetThickness(), thickness));
  KX_TRY(MakeNamedParameter(fragment, L"BendRadius", style->GetBendRadius(), bendRadius));
  // The transition radius follows the bend radius.
  KX_TRY(
      MakeNamedParameter(fragment, L"TransitionRadius", style->GetBendRadius(), transitionRadius));
  settings->SetState(MBxUserSettingsAttribute::kThickness, thickness);
  settings->SetState(MBxUserSettingsAttribute::kBendRadius, bendRadius);
  settings->SetState(MBxUserSettingsAttribute::kTransitionRadius, transitionRadius);
  return S_OK;
}
