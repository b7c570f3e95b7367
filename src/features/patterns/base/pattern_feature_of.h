#pragma once

// The members of the pattern base over either base, for the files that instantiate it.

#include "apikit/argument_refusal.h"
#include "core/factory/private_factory.h"
#include "featsvc/feature_creator.h"
#include "featsvc/patterns/pattern_operations.h"
#include "features/patterns/base/pattern_definition.h"
#include "features/patterns/base/pattern_feature.h"
#include "features/patterns/elements/pattern_elements.h"

template <class Base>
HRESULT CKxPatternBaseOf<Base>::BeginPatternEdit(RDxPattern*& pattern,
                                                 IKxPatternEdits*& edits) const {
  pattern = nullptr;
  edits = nullptr;
  // An assembly's pattern keeps what it was made with.
  KX_REQUIRE(!this->IsAssemblyFeature(), E_NOTIMPL);
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(this->BeginEdit(feature, creator));
  pattern = KxMetaCast<RDxPattern>(feature);
  KX_REQUIRE(pattern, E_FAIL);
  edits = &creator->Patterns();
  return S_OK;
}

template <class Base>
HRESULT CKxPatternBaseOf<Base>::get_PatternElements(FeaturePatternElements** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(elements_.GetOrCreate(*this), result);
}

template <class Base>
HRESULT CKxPatternBaseOf<Base>::get_PatternedFeatures(ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  RDxPattern* pattern = nullptr;
  KX_TRY(this->GetPattern(pattern));
  KX_REQUIRE(this->Factory(), E_FAIL);
  const RDxNodes features = pattern->GetFeatures();
  return this->Factory()->MakeCollectionFromRefs({features.begin(), features.end()},
                                                 this->Occurrence(), KX_IID_AND_OUT(result));
}

template <class Base>
HRESULT CKxPatternBaseOf<Base>::put_PatternedFeatures(ObjectCollection* features) {
  KX_REQUIRE(features,
             KxRefuseArgument(E_INVALIDARG, L"PatternedFeatures", KxArgumentFault::kNotGiven));
  RDxPattern* pattern = nullptr;
  IKxPatternEdits* edits = nullptr;
  KX_TRY(this->BeginPatternEdit(pattern, edits));
  return edits->SetPatternFeatures(*pattern, features);
}

// This modeler keeps no sheet of its own for a copy: a surface feature's copies answer what
// the pattern holds for them all.
template <class Base>
HRESULT CKxPatternBaseOf<Base>::get_SurfaceBodiesFlag(VARIANT_BOOL* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  RDxPattern* pattern = nullptr;
  KX_TRY(this->GetPattern(pattern));
  for (RDxNode* node : pattern->GetAllOccurrenceNodes()) {
    const auto* feature = KxMetaCast<RDxFeature>(node);
    if (feature && feature->IsSurfaceFeature() && feature->GetOutputBody() &&
        !pattern->GetValue(RDxPattern::kSurfaceBodiesFlag).value_or(true)) {
      return KxGetFlag(false, result);
    }
  }
  return KxGetFlag(true, result);
}

template <class Base>
HRESULT CKxPatternBaseOf<Base>::put_SurfaceBodiesFlag(VARIANT_BOOL value) {
  RDxPattern* pattern = nullptr;
  IKxPatternEdits* edits = nullptr;
  KX_TRY(this->BeginPatternEdit(pattern, edits));
  KX_TRY(edits->SetPatternSurfaceBodiesFlag(*pattern, value != VARIANT_FALSE));
  return S_OK;
}

template <class Base>
HRESULT CKxPatternBaseOf<Base>::get_SurfaceFeaturesFlag(VARIANT_BOOL* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  RDxPattern* pattern = nullptr;
  IKxPatternEdits* edits = nullptr;
  KX_TRY(this->BeginPatternEdit(pattern, edits));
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

template <class Base>
HRESULT CKxPatternBaseOf<Base>::put_SurfaceFeaturesFlag(VARIANT_BOOL value) {
  RDxPattern* pattern = nullptr;
  IKxPatternEdits* edits = nullptr;
  KX_TRY(this->BeginPatternEdit(pattern, edits));
  KX_TRY(edits->SetPatternSurfaceFeaturesFlag(*pattern, value != VARIANT_FALSE));
  return S_OK;
}

template <class Base>
HRESULT CKxPatternBaseOf<Base>::get_AlternateCreationMethod(VARIANT_BOOL* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  RDxPattern* pattern = nullptr;
  KX_TRY(this->GetPattern(pattern));
  return KxGetFlag(pattern->CreationMethod() != RDxPattern::kIdentical, result);
}

template <class Base>
HRESULT CKxPatternBaseOf<Base>::get_CreationMethod(LONG* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  RDxPattern* pattern = nullptr;
  KX_TRY(this->GetPattern(pattern));
  const std::optional<PatternCreationMethodEnum> method =
      KxCreationMethodOf(pattern->CreationMethod());
  KX_REQUIRE(method, E_FAIL);
  return KxGetValue(static_cast<LONG>(*method), result);
}

template <class Base>
HRESULT CKxPatternBaseOf<Base>::put_CreationMethod(LONG method) {
  RDxPattern* pattern = nullptr;
  IKxPatternEdits* edits = nullptr;
  KX_TRY(this->BeginPatternEdit(pattern, edits));
  return edits->SetPatternCreationMethod(*pattern, method);
}

template <class Base>
HRESULT CKxPatternBaseOf<Base>::get_IsPatternOfPart(VARIANT_BOOL* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  RDxPattern* pattern = nullptr;
  KX_TRY(this->GetPattern(pattern));
  return KxGetFlag(pattern->IsPatternOfPart(), result);
}

template <class Base>
HRESULT CKxPatternBaseOf<Base>::get_CreateNewSolids(VARIANT_BOOL* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  RDxPattern* pattern = nullptr;
  KX_TRY(this->GetPattern(pattern));
  KX_REQUIRE(pattern->IsPatternOfPart(), E_FAIL);
  return KxGetFlag(pattern->CreateNewSolids(), result);
}

template <class Base>
HRESULT CKxPatternBaseOf<Base>::put_CreateNewSolids(VARIANT_BOOL value) {
  VARIANT_BOOL current = VARIANT_FALSE;
  KX_TRY(this->get_CreateNewSolids(&current));
  if ((current != VARIANT_FALSE) == (value != VARIANT_FALSE)) {
    return S_OK;
  }
  RDxPattern* pattern = nullptr;
  IKxPatternEdits* edits = nullptr;
  KX_TRY(this->BeginPatternEdit(pattern, edits));
  return edits->SetPatternCreateNewSolids(*pattern, value != VARIANT_FALSE);
}

template <class Base>
HRESULT CKxPatternBaseOf<Base>::SetElementSuppressed(RDxPattern& pattern, int occurrence,
                                                     bool suppressed) {
  IKxFeatureCreator* creator = nullptr;
  KX_REQUIRE(!this->IsAssemblyFeature(), E_FAIL);
  KX_TRY(this->Hub().GetFeatureCreator(creator));
  return creator->Patterns().SetPatternElementSuppressed(pattern, occurrence, suppressed);
}
