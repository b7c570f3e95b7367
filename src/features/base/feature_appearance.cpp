#include "features/base/feature_appearance.h"

#include <set>

#include "apikit/appearance_service.h"
#include "apikit/call_boundary.h"
#include "basekit/messages.h"
#include "compmodel/derived_components.h"
#include "core/arguments/known_codes.h"
#include "core/arguments/variants.h"
#include "dsgmodel/body.h"
#include "dsgmodel/features/color.h"
#include "featsvc/common_operations.h"
#include "features/base/part_feature_base.h"
#include "objstore/services.h"

namespace {

HRESULT GetAppearances(const RDxFeature* feature, IKxAppearanceService*& appearances) {
  appearances = KxGetInterface<IKxAppearanceService>(feature);
  return appearances ? S_OK : KxFailBecause(E_FAIL, L"a feature of this kind has no appearance");
}

// An empty name stands for the part's.
HRESULT GetAppearanceNamed(const RDxFeature* feature, const std::wstring& name, Asset** result) {
  IKxAppearanceService* appearances = nullptr;
  KX_TRY(GetAppearances(feature, appearances));
  return name.empty() ? appearances->GetPartAppearance(result)
                      : appearances->GetAppearance(name, result);
}

bool LeavesColorToBodies(const RDxFeature& feature, const RDxFFColor* color) {
  if (!color || color->GetFFColorType() == RDxFFColorType::kOfBodies) {
    return true;
  }
  const std::wstring& name = color->GetColorName();
  const bool isDefault =
      name.empty() || name == UTxUtil::LoadUTxMessage(UTxMessageId::kDefaultAppearanceName);
  return name == RDxFFColor::kAsBody || (isDefault && KxIsA<RDxDerivedOccFeature>(&feature));
}

std::set<std::wstring> OwnStylesOfBodies(const RDxFeature& feature) {
  std::set<std::wstring> names;
  for (const RDxBody* body : feature.GetOutputBodies()) {
    names.insert(body->GetAppearanceName());
  }
  names.erase(std::wstring());
  return names;
}

bool IsSameStyle(const VARIANT& style, Asset* present) {
  CComPtr<IDispatch> given;
  return SUCCEEDED(KxConvertVariant(style, given)) &&
         CComQIPtr<IUnknown>(given).p == CComQIPtr<IUnknown>(present).p;
}

}  // namespace

HRESULT KxDescribeAppearance(const RDxFeature* feature, KxFeatureAppearance& appearance) {
  KX_REQUIRE(feature, E_FAIL);
  const RDxFFColor* color = RDxFFColor::Of(*feature);
  if (LeavesColorToBodies(*feature, color)) {
    const RDxBody* body = feature->GetOutputBody();
    appearance = {kStyleFromBody, body ? body->GetAppearanceName() : std::wstring()};
  } else if (color->GetColorName() == RDxFFColor::kAsPart) {
    appearance = {kStyleFromPart, {}};
  } else {
    KX_REQUIRE(!color->GetColorName().empty(), E_FAIL);
    appearance = {kOwnStyle, color->GetColorName()};
  }
  return S_OK;
}

HRESULT KxGetStyleOfFeature(const RDxFeature* feature, StyleSourceTypeEnum* source, Asset** style) {
  KX_TRY(KxClearOuts(source, style));
  KxFeatureAppearance appearance;
  KX_TRY(KxDescribeAppearance(feature, appearance));
  if (appearance.source == kStyleFromBody) {
    const std::set<std::wstring> names = OwnStylesOfBodies(*feature);
    if (names.size() > 1) {
      return KxGetValue(kStyleFromBody, source);
    }
    appearance = names.empty() ? KxFeatureAppearance{kStyleFromPart, {}}
                               : KxFeatureAppearance{kStyleFromBody, *names.begin()};
  }
  KX_TRY(GetAppearanceNamed(feature, appearance.name, style));
  return KxGetValue(appearance.source, source);
}

HRESULT CKxPartFeatureBase::GetRenderStyle(StyleSourceTypeEnum* source, Asset** style) {
  return KxGetStyleOfFeature(GetInternalFeature(), source, style);
}

HRESULT KxRequireStyleSource(LONG source, std::wstring_view argument) {
  static constexpr LONG kSources[] = {kStyleFromPart, kOwnStyle, kStyleFromBody};
  return KxRequireKnownCode(source, kSources, argument);
}

HRESULT CKxPartFeatureBase::SetRenderStyle(StyleSourceTypeEnum source, VARIANT style) {
  StyleSourceTypeEnum presentSource = {};
  CComPtr<Asset> present;
  if (SUCCEEDED(GetRenderStyle(&presentSource, &present)) && presentSource == source &&
      (source == kStyleFromPart || (source == kOwnStyle && IsSameStyle(style, present)))) {
    return S_OK;
  }
  RDxFeature* feature = nullptr;
  IKxCommonFeatureOperations* operations = nullptr;
  KX_TRY(BeginEdit(feature, operations));
  KX_TRY(KxRequireStyleSource(source, L"source"));
  return operations->SetStyle(*feature, source, style);
}

HRESULT CKxPartFeatureBase::get_Appearance(Asset** result) {
  KX_REQUIRE(result, E_FAIL);
  *result = nullptr;
  KxFeatureAppearance appearance;
  KX_TRY(KxDescribeAppearance(GetInternalFeature(), appearance));
  return GetAppearanceNamed(GetInternalFeature(), appearance.name, result);
}

HRESULT CKxPartFeatureBase::put_Appearance(Asset* appearance) {
  RDxNode* node = nullptr;
  KX_TRY(GetNode(node));
  IKxAppearanceService* appearances = nullptr;
  std::wstring name;
  KX_TRY(GetAppearances(GetInternalFeature(), appearances));
  KX_TRY(appearances->ReadAppearanceName(appearance, name));

  RDxFeature* feature = nullptr;
  IKxCommonFeatureOperations* operations = nullptr;
  KX_TRY(BeginEdit(feature, operations));
  return operations->SetAppearance(*feature, kOwnStyle, name);
}

HRESULT CKxPartFeatureBase::get_AppearanceSourceType(AppearanceSourceTypeEnum* source) {
  KX_CLEAR_OUT(source);
  KxFeatureAppearance appearance;
  KX_TRY(KxDescribeAppearance(GetInternalFeature(), appearance));
  return KxGetValue(KxMisc::StyleToAppearanceSourceType(appearance.source), source);
}

HRESULT CKxPartFeatureBase::put_AppearanceSourceType(AppearanceSourceTypeEnum source) {
  AppearanceSourceTypeEnum present = {};
  KX_TRY(get_AppearanceSourceType(&present));
  if (present == source) {
    return S_OK;
  }
  RDxFeature* feature = nullptr;
  IKxCommonFeatureOperations* operations = nullptr;
  KX_TRY(BeginEdit(feature, operations));
  static constexpr LONG kSources[] = {kOwnAppearance, kAppearanceFromFeature, kAppearanceFromBody,
                                      kAppearanceFromPart};
  KX_TRY(KxRequireKnownCode(source, kSources, L"AppearanceSourceType"));
  return operations->SetAppearance(*feature, KxMisc::AppearanceToStyleSourceType(source), {});
}
