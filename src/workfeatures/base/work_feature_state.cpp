// The states of a work feature that clients switch.

#include "apikit/call_boundary.h"
#include "apikit/export_service.h"
#include "asmmodel/assembly_service.h"
#include "core/model/kinds.h"
#include "core/model/owners.h"
#include "dsgmodel/feature_util.h"
#include "workfeatures/base/definition_type.h"
#include "workfeatures/base/service.h"
#include "workfeatures/base/work_feature_base.h"

HRESULT CKxWorkFeatureBase::get_Adaptive(VARIANT_BOOL* value) {
  KX_REQUIRE(SUCCEEDED(PrepareResult(value)), E_FAIL);
  KX_REQUIRE(!InContext() || !rules_.refusesProxyFirst, E_NOTIMPL);
  RDxGeometry3* feature = nullptr;
  KX_TRY(GetFeature(feature));
  KX_REQUIRE(!InContext(), E_NOTIMPL);
  return KxGetFlag(feature->IsAdaptive(), value);
}

HRESULT CKxWorkFeatureBase::put_Adaptive(VARIANT_BOOL value) {
  KX_REQUIRE(!InContext() || !rules_.refusesProxyFirst, E_NOTIMPL);
  RDxGeometry3* feature = nullptr;
  KX_TRY(GetEditableFeature(feature));
  KX_REQUIRE(!feature->IsConstructionWorkFeature(),
             KxFailBecause(E_FAIL, L"a construction work feature is not adaptive"));
  KX_REQUIRE(!InContext(), E_NOTIMPL);
  if (feature->IsAdaptive() == (value != VARIANT_FALSE)) {
    return S_OK;
  }
  KX_TRY(PutState(RDxWorkFlag::kAdaptive, value));
  definition_.DropIfOfType(rules_.fixedDefinition);
  return S_OK;
}

HRESULT CKxWorkFeatureBase::get_Grounded(VARIANT_BOOL* value) {
  KX_TRY(PrepareResult(value));
  KX_REQUIRE(!InContext(), E_NOTIMPL);
  return GetFlag(&RDxGeometry3::IsGrounded, value);
}

HRESULT CKxWorkFeatureBase::put_Grounded(VARIANT_BOOL value) {
  KX_REQUIRE(!InContext(), E_NOTIMPL);
  RDxGeometry3* feature = nullptr;
  KX_TRY(GetEditableFeature(feature));
  if (feature->IsGrounded() == (value != VARIANT_FALSE)) {
    return S_OK;
  }
  LONG type = 0;
  KX_TRY(get_DefinitionType(&type));
  KX_REQUIRE(type != rules_.fixedDefinition || !KxHasNoInputs(*feature),
             KxFailBecause(E_FAIL,
                           L"a fixed work feature that stands on nothing stays grounded "
                           L"as it is"));
  if (!IsInAssembly()) {
    return PutState(RDxWorkFlag::kGrounded, value);
  }
  IKxAssemblyService* assembly = nullptr;
  KX_TRY(GetAssemblyService(assembly));
  return assembly->SetWorkFeatureGrounded(*feature, value);
}

HRESULT CKxWorkFeatureBase::get_Shared(VARIANT_BOOL* value) {
  return GetFlag(&RDxNode::IsShared, value);
}

HRESULT CKxWorkFeatureBase::get_Construction(VARIANT_BOOL* value) {
  return GetFlag(&RDxGeometry3::IsConstructionWorkFeature, value);
}

HRESULT CKxWorkFeatureBase::put_Shared(VARIANT_BOOL value) {
  RDxGeometry3* feature = nullptr;
  KX_TRY(GetFeature(feature));
  const bool share = value != VARIANT_FALSE;
  const std::size_t consumers = RDxFeatureUtil::GetConsumerSet(*feature).size();
  KX_REQUIRE(share ? consumers > 0 : consumers == 1,
             KxFailBecause(E_FAIL, share ? L"no feature uses the work feature"
                                         : L"Shared stays on while more than one feature uses "
                                           L"the work feature"));
  if (feature->IsShared() == share) {
    return S_OK;
  }
  KX_REQUIRE(share || RDxFeatureUtil::CanRemoveTopLevelBrowserNode(*feature),
             KxFailBecause(E_FAIL, L"the work feature cannot leave the top of the browser"));
  KX_REQUIRE(rules_.isSharedInAssemblies || !IsInAssembly(),
             KxFailBecause(E_FAIL, L"a work feature of this kind is not shared in an assembly"));
  IKxWorkFeatureService* service = nullptr;
  KX_TRY(KxGetWorkFeatureService(*this, service));
  return service->SetShared(*feature, share);
}

HRESULT CKxWorkFeatureBase::ApplyFlagOperation(VARIANT_BOOL value) {
  RDxGeometry3* feature = nullptr;
  KX_TRY(GetFeature(feature));
  KX_REQUIRE(!feature->IsLinkedToSource(), E_UNEXPECTED);
  KX_TRY(GetEditableFeature(feature));
  KX_REQUIRE(!feature->IsWorkFlagOn(RDxWorkFlag::k3DPrintPlane), E_FAIL);
  KX_REQUIRE(!KxHasBrowserClientFeatureAttr(feature), E_FAIL);
  if (IsInAssembly()) {
    IKxAssemblyService* assembly = nullptr;
    KX_TRY(GetAssemblyService(assembly));
    return assembly->ToggleConstruction(*feature);
  }
  IKxWorkFeatureService* service = nullptr;
  KX_TRY(KxGetWorkFeatureService(*this, service));
  return service->SetConstruction(*feature, value);
}

HRESULT CKxWorkFeatureBase::ApplyPartFlagOperation(VARIANT_BOOL value) {
  KX_REQUIRE(Factory()->GetDocumentType() == KxDocumentType::kPart, E_FAIL);
  return PutState(RDxWorkFlag::kPartMark, value);
}

HRESULT CKxWorkFeatureBase::PutState(RDxWorkFlag state, bool on) {
  RDxGeometry3* feature = nullptr;
  IKxWorkFeatureService* service = nullptr;
  KX_TRY(GetFeature(feature));
  KX_TRY(KxGetWorkFeatureService(*this, service));
  return service->SetState(*feature, state, on);
}

HRESULT CKxWorkFeatureBase::get_Exported(VARIANT_BOOL* value) {
  KX_TRY(PrepareResult(value));
  RDxGeometry3* feature = nullptr;
  bool exported = false;
  KX_TRY(GetFeature(feature));
  KX_TRY(KxTestWithExportService(feature, exported));
  return KxGetFlag(exported, value);
}

HRESULT CKxWorkFeatureBase::put_Exported(VARIANT_BOOL value) {
  RDxGeometry3* feature = nullptr;
  KX_TRY(GetEditableFeature(feature));
  KX_REQUIRE(!InContext(), E_NOTIMPL);
  VARIANT_BOOL exported = VARIANT_FALSE;
  KX_TRY(get_Exported(&exported));
  if (exported == value) {
    return S_OK;
  }
  IKxExportService* service = nullptr;
  KX_TRY(Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetExportService, service));
  return service->SetExported(*feature, value);
}

HRESULT CKxWorkFeatureBase::GetEditableFeature(RDxGeometry3*& feature) {
  KX_TRY(GetFeature(feature));
  KX_REQUIRE(feature->IsWorkGeometry(),
             KxFailBecause(E_FAIL, L"it is no work feature that its document edits"));
  KX_REQUIRE(!feature->IsBaseGeometry(),
             KxFailBecause(E_FAIL, L"an origin work feature keeps its states"));
  return S_OK;
}
