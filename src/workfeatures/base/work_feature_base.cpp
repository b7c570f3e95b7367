/*
 * Serves what work planes, axes and points have in common, while the KxWorkFeatureRules given to
 * the constructor supply what differs by kind. Most members first obtain the model node through
 * GetFeature and stop if that fails. In an assembly the definition type comes from the rules;
 * elsewhere it is worked out from the feature. An object seen in the context of an occurrence can
 * be read, but it neither hands out a definition object nor lets itself be redefined.
 */
#include "workfeatures/base/work_feature_base.h"
#include "apikit/argument_refusal.h"
#include "core/component_definition.h"

#include "core/browser_name.h"
#include "core/model/health.h"
#include "core/object_paths.h"
#include "objpaths/pathed_object.h"
#include "paramcore/browser_util.h"
#include "paramcore/fragment.h"
#include "platform/atl/com_bstr.h"
#include "workfeatures/base/service.h"

namespace {

HealthStatusEnum HealthOf(const RDxGeometry3& feature) {
  // The stop node is tested before the feature's own health, so a failed feature beyond it reports
  // kBeyondStopNodeHealth. Construction features skip this test.
  if (!feature.IsConstructionWorkFeature() && !RDxBrowserUtil::IsAnyNodeAboveStopNode(feature)) {
    return kBeyondStopNodeHealth;
  }
  return KxHealthStatusOf(feature);
}

}  // namespace

CKxWorkFeatureBase::CKxWorkFeatureBase(KxObject& owner, const KxWorkFeatureRules& rules,
                                       RDxNodeId id, RDxGeometry3* node,
                                       IKxComponentOccurrence* occurrence)
    : KxNodeObject(owner, node, occurrence), rules_(rules), id_(id) {}

HRESULT CKxWorkFeatureBase::GetObject(KxObjectHandle* result) {
  // The object may so far know only its id. Bind reports no failure, so a node that cannot be
  // found is left for the base call to answer.
  Bind();
  return KxNodeObject::GetObject(result);
}

// Not by reference, which would not lead to a construction feature.
HRESULT CKxWorkFeatureBase::GetNativeObject(IKxReferenceKey** result) {
  KX_CLEAR_OUT(result);
  RDxGeometry3* feature = nullptr;
  KX_TRY(GetFeature(feature));
  return Factory()->GetObjectFromPathedObject(FBxPathedObject(RDxFBxObject(feature)),
                                              KX_IID_AND_OUT(result));
}

bool CKxWorkFeatureBase::IsInAssembly() {
  return Factory()->GetDocumentType() == KxDocumentType::kAssembly;
}

HRESULT CKxWorkFeatureBase::GetTransform(const RDxGeometry3& feature,
                                         ZmGeMatrix3d& transform) const {
  return KxGetOccurrenceTransform(&feature, Occurrence(), transform);
}

HRESULT CKxWorkFeatureBase::get_Parent(ComponentDefinition** parent) {
  return KxGetFeatureParent(*Factory(), parent);
}

HRESULT CKxWorkFeatureBase::get_Name(BSTR* name) {
  KX_CLEAR_OUT(name);
  RDxGeometry3* feature = nullptr;
  KX_TRY(GetFeature(feature));
  // Without the work flag the answer is S_OK with a null name, so success does not prove that
  // there is a name.
  if (!feature->IsWorkFlagOn(RDxWorkFlag::kWork)) {
    return S_OK;
  }
  std::wstring label;
  const bool labelled = SUCCEEDED(KxGetBrowserName(feature, label)) && !label.empty();
  return CopyToBstr(labelled ? label : feature->GetName(), name);
}

HRESULT CKxWorkFeatureBase::put_Name(BSTR name) {
  KX_REQUIRE(name, KxRefuseArgument(E_INVALIDARG, L"Name", KxArgumentFault::kEmpty));
  RDxGeometry3* feature = nullptr;
  IKxWorkFeatureService* service = nullptr;
  KX_TRY(GetFeature(feature));
  KX_TRY(KxGetWorkFeatureService(*this, service));
  return service->Rename(*feature, std::wstring(BstrView(name)));
}

HRESULT CKxWorkFeatureBase::get_HealthStatus(HealthStatusEnum* status) {
  // Set before the feature is looked up, so that a failed lookup still leaves a defined status
  // beside the error code.
  KX_TRY(KxGetValue(kUnknownHealth, status));
  RDxGeometry3* feature = nullptr;
  KX_TRY(GetFeature(feature));
  return KxGetValue(HealthOf(*feature), status);
}

HRESULT CKxWorkFeatureBase::get_DefinitionType(LONG* type) {
  KX_TRY(PrepareResult(type));
  RDxGeometry3* feature = nullptr;
  KX_TRY(GetFeature(feature));
  LONG found = rules_.assemblyDefinition;
  if (!IsInAssembly()) {
    KX_TRY(KxGetDefinitionType(*feature, found));
  }
  return KxGetValue(found, type);
}

HRESULT CKxWorkFeatureBase::get_Definition(IDispatch** definition) {
  KX_CLEAR_OUT(definition);
  KX_REQUIRE(!InContext(), E_NOTIMPL);
  RDxGeometry3* feature = nullptr;
  KX_TRY(GetFeature(feature));
  // In an assembly `source` stays null, and the type from the rules is all that describes the
  // definition.
  KxDefinitionChoice choice = {.type = rules_.assemblyDefinition};
  if (!IsInAssembly()) {
    KX_TRY(KxChooseDefinition(*feature, choice));
  }
  return definition_.Get(*this, choice, definition);
}

// RedefineAnswering calls this before it reads the placement, so these refusals come ahead of any
// about the kind of an input. The context is checked last: an origin feature seen through an
// occurrence gets the origin refusal, not E_NOTIMPL.
HRESULT CKxWorkFeatureBase::CheckRedefinable() {
  RDxGeometry3* feature = nullptr;
  KX_TRY(GetFeature(feature));
  KX_REQUIRE(!feature->GetSketch3d(), E_NOTIMPL);
  KX_REQUIRE(!feature->IsBaseGeometry(), KxRefuseOriginFeature());
  return InContext() ? E_NOTIMPL : S_OK;
}

void CKxWorkFeatureBase::Bind() {
  RDxFragment* root = nullptr;
  // A node that is already bound is kept; the lookup by id serves only an empty reference.
  if (!NodeRef().IsEmpty() || FAILED(Factory()->GetRootFragment(root))) {
    return;
  }
  RDxNode* node = root->GetNode(id_);
  // The id alone does not prove the kind, and members of the derived classes rely on it, so a node
  // of another kind is left unbound.
  if (node && rules_.nodeKind().IsMetaBaseOf(node->GetMeta())) {
    Rebind(node);
  }
}

HRESULT CKxWorkFeatureBase::GetAssemblyService(IKxAssemblyService*& service) {
  CComPtr<_IKxTarvelonDocumentSupport> assembly = Factory()->DocumentSupport();
  if (InContext()) {
    KX_TRY(Occurrence()->GetContextDocument(KX_IID_AND_OUT(&assembly)));
  }
  KX_REQUIRE(assembly, E_FAIL);
  return assembly->GetAssemblyService(&service);
}
