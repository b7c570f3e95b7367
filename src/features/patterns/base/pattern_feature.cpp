#include "features/patterns/base/pattern_feature.h"

#include "core/factory/private_factory.h"
#include "core/not_yet_available.h"
#include "featsvc/feature_creator.h"
#include "featsvc/patterns/pattern_operations.h"
#include "features/patterns/base/pattern_definition.h"
#include "features/patterns/elements/pattern_elements.h"

HRESULT CKxPatternFeatureBase::BeginPatternEdit(RDxPattern*& pattern,
                                                IKxPatternEdits*& edits) const {
  pattern = nullptr;
  edits = nullptr;
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  pattern = KxMetaCast<RDxPattern>(feature);
  KX_REQUIRE(pattern, E_FAIL);
  edits = &creator->Patterns();
  return S_OK;
}

HRESULT CKxPatternFeatureBase::get_PatternElements(FeaturePatternElements** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(elements_.GetOrCreate(*this), result);
}

HRESULT CKxPatternFeatureBase::get_PatternedFeatures(ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  RDxPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  KX_REQUIRE(Factory(), E_FAIL);
  const RDxNodes features = pattern->GetFeatures();
  return Factory()->MakeCollectionFromRefs({features.begin(), features.end()}, Occurrence(),
                                           KX_IID_AND_OUT(result));
}

HRESULT CKxPatternFeatureBase::put_PatternedFeatures(ObjectCollection* features) {
  KX_REQUIRE(features, E_INVALIDARG);
  RDxPattern* pattern = nullptr;
  IKxPatternEdits* edits = nullptr;
  KX_TRY(BeginPatternEdit(pattern, edits));
  return edits->SetPatternFeatures(*pattern, features);
}

// This modeler keeps no sheet of its own for a copy: a surface feature's copies answer what
// the pattern holds for them all.
HRESULT CKxPatternFeatureBase::get_SurfaceBodiesFlag(VARIANT_BOOL* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  RDxPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  for (RDxNode* node : pattern->GetAllOccurrenceNodes()) {
    const auto* feature = KxMetaCast<RDxFeature>(node);
    if (feature && feature->IsSurfaceFeature() && feature->GetOutputBody() &&
        !pattern->GetValue(RDxPattern::kSurfaceBodiesFlag).value_or(true)) {
      return KxGetFlag(false, result);
    }
  }
  return KxGetFlag(true, result);
}

HRESULT CKxPatternFeatureBase::put_SurfaceBodiesFlag(VARIANT_BOOL value) {
  RDxPattern* pattern = nullptr;
  IKxPatternEdits* edits = nullptr;
  KX_TRY(BeginPatternEdit(pattern, edits));
  KX_TRY(edits->SetPatternSurfaceBodiesFlag(*pattern, value != VARIANT_FALSE));
  return S_OK;
}

HRESULT CKxPatternFeatureBase::get_SurfaceFeaturesFlag(VARIANT_BOOL* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  RDxPattern* pattern = nullptr;
  IKxPatternEdits* edits = nullptr;
  KX_TRY(BeginPatternEdit(pattern, edits));
  for (RDxNode* node : pattern->GetAllOccurrenceNodes()) {
    auto* feature = KxMetaCast<RDxFeature>(node);
    if (!feature || !feature->IsSurfaceFeature()) {
      continue;
    }
    bool flag = true;
    KX_TRY(edits->QuerySurfaceFeatureFlag(*feature, flag));
    if (!flag) {
      return KxGetFlag(false, result);
    }
  }
  return KxGetFlag(true, result);
}

HRESULT CKxPatternFeatureBase::put_SurfaceFeaturesFlag(VARIANT_BOOL value) {
  RDxPattern* pattern = nullptr;
  IKxPatternEdits* edits = nullptr;
  KX_TRY(BeginPatternEdit(pattern, edits));
  KX_TRY(edits->SetPatternSurfaceFeaturesFlag(*pattern, value != VARIANT_FALSE));
  return S_OK;
}

HRESULT CKxPatternFeatureBase::get_AlternateCreationMethod(VARIANT_BOOL* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  RDxPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  return KxGetFlag(pattern->CreationMethod() != RDxPattern::kIdentical, result);
}

HRESULT CKxPatternFeatureBase::get_CreationMethod(LONG* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  RDxPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  const std::optional<PatternCreationMethodEnum> method =
      KxCreationMethodOf(pattern->CreationMethod());
  KX_REQUIRE(method, E_FAIL);
  return KxGetValue(static_cast<LONG>(*method), result);
}

HRESULT CKxPatternFeatureBase::put_CreationMethod(LONG method) {
  RDxPattern* pattern = nullptr;
  IKxPatternEdits* edits = nullptr;
  KX_TRY(BeginPatternEdit(pattern, edits));
  return edits->SetPatternCreationMethod(*pattern, method);
}

HRESULT CKxPatternFeatureBase::get_IsPatternOfPart(VARIANT_BOOL* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  RDxPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  return KxGetFlag(pattern->IsPatternOfPart(), result);
}

HRESULT CKxPatternFeatureBase::get_CreateNewSolids(VARIANT_BOOL* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  RDxPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  KX_REQUIRE(pattern->IsPatternOfPart(), E_FAIL);
  return KxGetFlag(pattern->CreateNewSolids(), result);
}

HRESULT CKxPatternFeatureBase::put_CreateNewSolids(VARIANT_BOOL value) {
  VARIANT_BOOL current = VARIANT_FALSE;
  KX_TRY(get_CreateNewSolids(&current));
  if ((current != VARIANT_FALSE) == (value != VARIANT_FALSE)) {
    return S_OK;
  }
  RDxPattern* pattern = nullptr;
  IKxPatternEdits* edits = nullptr;
  KX_TRY(BeginPatternEdit(pattern, edits));
  return edits->SetPatternCreateNewSolids(*pattern, value != VARIANT_FALSE);
}
