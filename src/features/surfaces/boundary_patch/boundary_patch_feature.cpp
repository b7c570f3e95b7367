#include "features/surfaces/boundary_patch/boundary_patch_feature.h"

#include "apikit/argument_refusal.h"
#include "apikit/object_collection.h"
#include "core/factory/private_factory.h"

// The client's definition.

HRESULT CKxTransientBPDefinition::GetLoops(BoundaryPatchLoops** loops) {
  KX_CLEAR_OUT(loops);
  return KxHandOutMade(loops_.GetOrCreate(static_cast<KxObject&>(*this)), KX_IID_AND_OUT(loops));
}

HRESULT CKxTransientBPDefinition::GetGuideRails(IDispatch** rails) {
  KX_CLEAR_OUT(rails);
  if (!rails_) {
    CComPtr<ObjectCollection> empty;
    KX_TRY(KxCreate<CKxObjectCollection>(&empty));
    rails_ = empty;
  }
  *rails = CComPtr<IDispatch>(rails_).Detach();
  return S_OK;
}

HRESULT CKxTransientBPDefinition::SetGuideRails(IDispatch* rails) {
  KX_REQUIRE(rails, KxRefuseArgument(E_INVALIDARG, L"rails", KxArgumentFault::kNotGiven));
  rails_ = rails;
  return S_OK;
}

// The feature's definition.

CKxNonTransientBPDefinition::CKxNonTransientBPDefinition(CKxBoundaryPatchFeature& feature)
    : KxAutomation(feature) {}

CKxBoundaryPatchFeature& CKxNonTransientBPDefinition::Owner() const {
  return OwnerAs<CKxBoundaryPatchFeature>();
}

HRESULT CKxNonTransientBPDefinition::GetLoops(BoundaryPatchLoops** loops) {
  KX_REQUIRE(Owner().GetInternalFeature(), E_FAIL);
  KX_CLEAR_OUT(loops);
  return KxHandOutMade(Owner().Loops(), KX_IID_AND_OUT(loops));
}

HRESULT CKxNonTransientBPDefinition::GetGuideRails(IDispatch** rails) {
  KX_CLEAR_OUT(rails);
  RDxFeature* feature = nullptr;
  KX_TRY(Owner().GetFeature(feature));
  const RDxGuideRailSet* set = feature->GetState(RDxBoundaryPatch::kGuideRails);
  if (!set) {
    return KxCreate<CKxObjectCollection>(rails);
  }
  if (set->GetRails().empty()) {
    return S_OK;
  }
  std::vector<RSeFatTransactedRef> references;
  for (RDxNode* rail : set->GetRails()) {
    references.emplace_back(rail);
  }
  return Factory()->MakeCollectionFromRefs(references, nullptr, KX_IID_AND_OUT(rails));
}

HRESULT CKxNonTransientBPDefinition::SetGuideRails(IDispatch* rails) {
  RDxFeature* feature = nullptr;
  IKxBoundaryPatchOperations* operations = nullptr;
  KX_TRY(Owner().BeginPatchEdit(feature, operations));
  return operations->SetBoundaryPatchGuideRails(*feature, rails);
}

// The feature.

HRESULT CKxBoundaryPatchFeature::GetDefinition(BoundaryPatchDefinition** definition) {
  KX_CLEAR_OUT(definition);
  return KxHandOutMade(definition_.GetOrCreate(*this), KX_IID_AND_OUT(definition));
}

CComPtr<CKxBoundaryPatchLoops> CKxBoundaryPatchFeature::Loops() {
  return loops_.GetOrCreate(*this);
}

HRESULT CKxBoundaryPatchFeature::BeginPatchEdit(RDxFeature*& feature,
                                                IKxBoundaryPatchOperations*& operations) const {
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  operations = &creator->BoundaryPatches();
  return S_OK;
}

// The collection.

HRESULT CKxBoundaryPatchFeatures::Add(BoundaryPatchDefinition* definition,
                                      BoundaryPatchFeature** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  CComPtr<BoundaryPatchLoops> loops;
  CComPtr<IDispatch> rails;
  KX_REQUIRE(SUCCEEDED(definition->GetLoops(&loops)) && loops, E_FAIL);
  KX_REQUIRE(SUCCEEDED(definition->GetGuideRails(&rails)), E_FAIL);
  IKxFeatureCreator* creator = nullptr;
  RDxFragment* part = nullptr;
  KX_TRY(GetFeatureCreator(creator));
  KX_TRY(Factory()->GetRootFragment(part));
  RDxFeature* feature = nullptr;
  KX_TRY(creator->BoundaryPatches().CreateBoundaryPatch({part, loops, rails}, feature));
  return WrapNewFeature(feature, result, E_INVALIDARG);
}

HRESULT CKxBoundaryPatchFeatures::CreateBoundaryPatchDefinition(BoundaryPatchDefinition** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(KxNew<CKxTransientBPDefinition>(*this), KX_IID_AND_OUT(result));
}
