#include "features/patterns/mirror/mirror_definition.h"

#include "apikit/argument_refusal.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/features/patterns/mirror/mirror_pattern.h"
#include "featsvc/feature_creator.h"
#include "featsvc/patterns/pattern_operations.h"
#include "features/patterns/base/pattern_entities.h"

// The live definition.

HRESULT CKxMirrorFeatureDefinition::get_MirrorPlane(IDispatch** plane) {
  KX_CLEAR_OUT(plane);
  RDxMirrorPattern* mirror = nullptr;
  KX_TRY(GetPattern(mirror));
  // A plane that finds nothing now is none, seen directly or through an occurrence.
  RDxNode* stored = mirror->GetState(RDxMirrorPattern::kPlane);
  if (!KxPatternEntityResolves(stored)) {
    return S_OK;
  }
  return GetKeptEntity(stored, plane);
}

HRESULT CKxMirrorFeatureDefinition::put_MirrorPlane(IDispatch* plane) {
  KX_REQUIRE(plane, KxRefuseArgument(E_INVALIDARG, L"MirrorPlane", KxArgumentFault::kNotGiven));
  RDxPattern* pattern = nullptr;
  IKxPatternEdits* edits = nullptr;
  KX_TRY(BeginPatternEdit(pattern, edits));
  return edits->SetMirrorPlane(*pattern, plane);
}

HRESULT CKxMirrorFeatureDefinition::get_RemoveOriginal(VARIANT_BOOL* remove) {
  KX_REQUIRE(remove, E_INVALIDARG);
  RDxMirrorPattern* mirror = nullptr;
  KX_TRY(GetPattern(mirror));
  const std::optional<bool> removes = mirror->GetValue(RDxMirrorPattern::kRemoveOriginal);
  KX_REQUIRE(removes, E_FAIL);
  return KxGetFlag(*removes, remove);
}

HRESULT CKxMirrorFeatureDefinition::put_RemoveOriginal(VARIANT_BOOL remove) {
  RDxPattern* pattern = nullptr;
  IKxPatternEdits* edits = nullptr;
  KX_TRY(BeginPatternEdit(pattern, edits));
  return edits->SetMirrorRemoveOriginal(*pattern, remove != VARIANT_FALSE);
}

HRESULT CKxMirrorFeatureDefinition::Copy(MirrorFeatureDefinition** copy) {
  KX_CLEAR_OUT(copy);
  CCalvoraPvtFactory* factory = nullptr;
  KX_TRY(Owner().GetFactory(factory));
  const CComPtr<CKxTransientMirrorFeatureDefinition> made =
      KxNew<CKxTransientMirrorFeatureDefinition>(*this);
  KX_REQUIRE(made, E_FAIL);
  KX_TRY(KxOnlyExhaustion([&]() -> HRESULT {
    KX_TRY(made->CopyBaseValues<MirrorFeatureDefinition>(*this, *made));
    VARIANT_BOOL ofPart = VARIANT_FALSE;
    KX_TRY(get_IsPatternOfPart(&ofPart));
    made->SetOwnPatternOfPart(ofPart != VARIANT_FALSE);
    // A mirror of features keeps no such flag: it counts as false.
    VARIANT_BOOL remove = VARIANT_FALSE;
    if (FAILED(get_RemoveOriginal(&remove))) {
      remove = VARIANT_FALSE;
    }
    KX_TRY(made->put_RemoveOriginal(remove));
    CComPtr<IDispatch> plane;
    KX_TRY(get_MirrorPlane(&plane));
    return made->put_MirrorPlane(plane);
  }()));
  return made->QueryInterface(KX_IID_AND_OUT(copy));
}

// The definition in memory.

HRESULT CKxTransientMirrorFeatureDefinition::get_IsPatternOfPart(VARIANT_BOOL* ofPart) {
  return KxGetFlag(patternOfPart_, ofPart);
}

HRESULT CKxTransientMirrorFeatureDefinition::get_MirrorPlane(IDispatch** plane) {
  KX_CLEAR_OUT(plane);
  return plane_ ? KxHandOut(plane_, plane) : S_OK;
}

HRESULT CKxTransientMirrorFeatureDefinition::put_MirrorPlane(IDispatch* plane) {
  KX_REQUIRE(plane, KxRefuseArgument(E_INVALIDARG, L"MirrorPlane", KxArgumentFault::kNotGiven));
  plane_ = plane;
  return S_OK;
}

HRESULT CKxTransientMirrorFeatureDefinition::get_RemoveOriginal(VARIANT_BOOL* remove) {
  return KxGetFlag(removeOriginal_, remove);
}

HRESULT CKxTransientMirrorFeatureDefinition::put_RemoveOriginal(VARIANT_BOOL remove) {
  removeOriginal_ = remove != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxTransientMirrorFeatureDefinition::Copy(MirrorFeatureDefinition** copy) {
  KX_CLEAR_OUT(copy);
  return E_NOTIMPL;
}
