// What a feature belongs to, and what belongs to it.

#include "core/component_definition.h"
#include "core/enumerators/host_object_enumerators.h"
#include "core/factory/private_factory.h"
#include "core/model/dependencies.h"
#include "core/model/owners.h"
#include "core/type_codes.h"
#include "features/base/part_feature_base.h"
#include "paramcore/browser_util.h"
#include "parameters/parameter_object.h"
#include "sheetmodel/parent_features.h"
#include "worksvc/work_feature_service.h"

namespace {

bool CanShowInputs(const RDxFeature& feature) {
  return KxIsAmong(feature.GetTypeCode(), KxCodes::kKnitOrSculpt);
}

MBxBaseFlangeFeature* FlangeThatOwns(const RDxNode* node) {
  return KxMetaCast<MBxBaseFlangeFeature>(KxGetBrowserParent(node));
}

}  // namespace

HRESULT CKxPartFeatureBase::get_Parent(ComponentDefinition** parent) {
  return KxGetFeatureParent(*Factory(), parent);
}

HRESULT CKxPartFeatureBase::get_Participants(ComponentOccurrencesEnumerator** result) {
  return KxMakeOccurrencesEnumerator({}, result);
}

HRESULT CKxPartFeatureBase::get_Parameters(ParametersEnumerator** result) {
  return GetParametersOf(GetInternalFeature(), result);
}

HRESULT CKxPartFeatureBase::GetParametersOf(const RDxNode* feature, ParametersEnumerator** result) {
  KX_CLEAR_OUT(result);
  if (!feature) {
    return KxFailGone();
  }
  std::vector<RDxReal*> parameters;
  RDxNodeSet visited;
  KX_TRY(KxCollectFeatureParameters(feature, parameters, visited));
  return KxMakeParametersEnumerator(*Factory(), parameters, result);
}

HRESULT CKxPartFeatureBase::get_HasBrowserChildren(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxFeature* feature = nullptr;
  KX_TRY(GetFeature(feature));
  return KxGetFlag(CanShowInputs(*feature) && !RDxBrowserUtil::GetBrowserChildren(*feature).empty(),
                   value);
}

HRESULT CKxPartFeatureBase::SetChildrenFlag(VARIANT_BOOL value) {
  RDxFeature* feature = nullptr;
  KX_TRY(GetFeature(feature));
  KX_REQUIRE(CanShowInputs(*feature), E_FAIL);
  IKxWorkFeatureService* service = nullptr;
  KX_TRY(Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetWorkFeatureService, service));
  return service->SetChildrenFlag(*feature, value);
}

HRESULT CKxPartFeatureBase::get_IsOwnedByFeature(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxNode* node = nullptr;
  KX_TRY(GetNode(node));
  return KxGetFlag(FlangeThatOwns(node) || KxHasBrowserClientFeatureAttr(node), value);
}

HRESULT CKxPartFeatureBase::get_OwningFeature(PartFeature** result) {
  KX_CLEAR_OUT(result);
  RDxNode* node = nullptr;
  KX_TRY(GetNode(node));
  if (MBxBaseFlangeFeature* flange = FlangeThatOwns(node)) {
    return WrapInContext(flange, KX_IID_AND_OUT(result));
  }
  return KxGetOwningClientFeatureObject(node, *Factory(), Occurrence(), result);
}
