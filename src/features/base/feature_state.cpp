// A feature's name, health and switches, its deletion, and the marker.

#include "apikit/call_boundary.h"
#include "core/factory/private_factory.h"
#include "core/model/health.h"
#include "core/model/owners.h"
#include "dsgmodel/feature_util.h"
#include "featsvc/common_operations.h"
#include "featsvc/feature_service.h"
#include "features/base/feature_names.h"
#include "features/base/part_feature_base.h"
#include "paramcore/browser_util.h"
#include "platform/atl/com_bstr.h"

namespace {

RDxNode* KxGetTopBrowserCollector(RDxNode* node) {
  while (RDxNode* parent = KxGetBrowserParent(node)) {
    node = parent;
  }
  return node;
}

HRESULT GetFeatureFlag(const RDxFeature* feature, bool (*read)(const RDxFeature&),
                       VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  KX_REQUIRE(feature, E_FAIL);
  return KxGetFlag(read(*feature), value);
}

}  // namespace

HRESULT KxGetFeatureHealthStatus(const RDxNode* feature, HealthStatusEnum* status) {
  KX_CLEAR_OUT(status);
  // A feature that is gone is an invalid argument here.
  if (!feature) {
    return KxFailGone(E_INVALIDARG);
  }
  const bool rolledBack = !RDxBrowserUtil::IsAnyNodeAboveStopNode(*feature);
  return KxGetValue(rolledBack ? kBeyondStopNodeHealth : KxHealthStatusOf(*feature), status);
}

HRESULT CKxPartFeatureBase::get_Name(BSTR* name) {
  return KxGetFeatureName(GetInternalFeature(), name);
}

HRESULT CKxPartFeatureBase::put_Name(BSTR name) {
  return SetNameOf(GetInternalFeature(), name);
}

HRESULT CKxPartFeatureBase::SetNameOf(RDxNode* feature, BSTR name) {
  KX_REQUIRE(name, E_INVALIDARG);
  if (!feature) {
    return KxFailGone(E_INVALIDARG);
  }
  IKxCommonFeatureOperations* operations = nullptr;
  KX_TRY(GetCommonOperations(operations));
  return operations->RenameFeature(*feature, std::wstring(BstrView(name)));
}

HRESULT CKxPartFeatureBase::get_HealthStatus(HealthStatusEnum* status) {
  return KxGetFeatureHealthStatus(GetInternalFeature(), status);
}

HRESULT CKxPartFeatureBase::get_Adaptive(VARIANT_BOOL* value) {
  return GetFeatureFlag(
      GetInternalFeature(), [](const RDxFeature& feature) { return feature.IsAdaptive(); }, value);
}

HRESULT CKxPartFeatureBase::put_Adaptive(VARIANT_BOOL value) {
  RDxFeature* feature = nullptr;
  IKxCommonFeatureOperations* operations = nullptr;
  KX_TRY(BeginEdit(feature, operations));
  const bool adaptive = value != VARIANT_FALSE;
  return feature->IsAdaptive() == adaptive ? S_OK : operations->ToggleAdaptive(*feature);
}

HRESULT CKxPartFeatureBase::get_Suppressed(VARIANT_BOOL* value) {
  return GetFeatureFlag(
      GetInternalFeature(), [](const RDxFeature& feature) { return !feature.IsUnsuppressed(); },
      value);
}

HRESULT CKxPartFeatureBase::put_Suppressed(VARIANT_BOOL value) {
  RDxFeature* feature = nullptr;
  IKxCommonFeatureOperations* operations = nullptr;
  KX_TRY(BeginEdit(feature, operations));
  const bool suppress = value != VARIANT_FALSE;
  const bool suppressed = !feature->IsUnsuppressed();
  return suppressed == suppress ? S_OK : operations->SetFeatureSuppressed(*feature, suppress);
}

HRESULT CKxPartFeatureBase::get_Shared(VARIANT_BOOL* value) {
  return GetFeatureFlag(
      GetInternalFeature(), [](const RDxFeature& feature) { return feature.IsShared(); }, value);
}

HRESULT CKxPartFeatureBase::put_Shared(VARIANT_BOOL value) {
  RDxFeature* feature = nullptr;
  IKxCommonFeatureOperations* operations = nullptr;
  KX_TRY(BeginEdit(feature, operations));
  const bool share = value != VARIANT_FALSE;
  const std::size_t consumers = RDxFeatureUtil::GetConsumerSet(*feature).size();
  KX_REQUIRE(share ? consumers > 0 : consumers == 1,
             KxFailBecause(E_FAIL, share ? L"no feature uses it, so there is none to share it with"
                                         : L"more than one feature uses it"));
  if (feature->IsShared() == share) {
    return S_OK;
  }
  KX_REQUIRE(feature->IsSurfaceFeature(),
             KxFailBecause(E_FAIL, L"only a feature of surfaces is shared"));
  KX_REQUIRE(share || RDxFeatureUtil::CanRemoveTopLevelBrowserNode(*feature),
             KxFailBecause(E_FAIL, L"it cannot leave the top level of the browser"));
  return operations->SetFeatureShared(*feature, share);
}

HRESULT CKxPartFeatureBase::ApplyThreeFlagOperation(VARIANT_BOOL first, VARIANT_BOOL second,
                                                    VARIANT_BOOL third) {
  RDxFeature* feature = nullptr;
  IKxCommonFeatureOperations* operations = nullptr;
  IKxFeatureService* service = nullptr;
  KX_TRY(GetFeature(feature));
  // A client feature's child goes only with its owner, so nothing is asked of the host first.
  KX_REQUIRE(
      !KxHasBrowserClientFeatureAttr(feature),
      KxFailBecause(E_FAIL, L"a client feature groups the feature, which goes only with it"));
  KX_TRY(GetCommonOperations(operations));
  KX_TRY(Factory()->GetFeatureService(service));
  KX_TRY(service->ApplyTwoFlagOperation(*feature, first, second));
  return operations->ApplyThreeFlagOperation(*feature, first, second, third);
}

HRESULT CKxPartFeatureBase::ApplyNodeFlagOperation(VARIANT_BOOL before) {
  RDxNode* node = nullptr;
  IKxCommonFeatureOperations* operations = nullptr;
  KX_TRY(GetNode(node));
  KX_TRY(GetCommonOperations(operations));
  return operations->MoveEndOfFeatures(*KxGetTopBrowserCollector(node), before);
}
