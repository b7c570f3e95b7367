#pragma once

// The members of CKxFaceOffsetOf, instantiated once for each base.

#include "apikit/argument_refusal.h"
#include "featsvc/feature_service.h"
#include "featsvc/surfaces/face_offset_operations.h"
#include "features/surfaces/face_offset/face_offset_feature.h"
#include "features/surfaces/face_offset/surface_results.h"

// The definition held in memory behind a client's object; null for any other.
inline CKxTransientFaceOffsetDefinition* KxTransientFaceOffsetBehind(
    FaceOffsetDefinition* definition) {
  return dynamic_cast<CKxTransientFaceOffsetDefinition*>(KxObject::From(definition));
}

template <class Base>
HRESULT CKxFaceOffsetOf<Base>::get_HealthStatus(HealthStatusEnum* status) {
  return KxGetSurfaceFeatureHealthStatus(this->GetInternalFeature(), status);
}

template <class Base>
HRESULT CKxFaceOffsetOf<Base>::get_Definition(FaceOffsetDefinition** result) {
  return KxHandOut(definition_.GetOrCreate(*this), result);
}

// The feature's own definition changes nothing; another must be one held in memory.
template <class Base>
HRESULT CKxFaceOffsetOf<Base>::put_Definition(FaceOffsetDefinition* definition) {
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"Definition", KxArgumentFault::kNotGiven));
  if (KxObject::From(definition) == definition_.Get()) {
    return S_OK;
  }
  const CKxTransientFaceOffsetDefinition* given = KxTransientFaceOffsetBehind(definition);
  KX_REQUIRE(given, KxRefuseArgument(E_FAIL, L"Definition", KxArgumentFault::kNotClients));
  KxFaceOffsetInputs inputs;
  KX_TRY(given->ReadInputs(this->Factory(), inputs));
  return Redefine(inputs);
}

// A failure of the faces, the distance or the tolerance leaves the feature as it was.
template <class Base>
HRESULT CKxFaceOffsetOf<Base>::Edit(ObjectCollection* faces, VARIANT distance, VARIANT_BOOL reverse,
                                    VARIANT_BOOL automaticFaceChain, VARIANT_BOOL defaultTolerance,
                                    VARIANT tolerance, LONG approximationType) {
  KxFaceOffsetInputs inputs;
  KX_TRY(KxReadFaceOffsetInputs(this->Factory(), faces, distance, reverse, automaticFaceChain,
                                defaultTolerance, tolerance, approximationType, inputs));
  return Redefine(inputs);
}

template <class Base>
HRESULT CKxFaceOffsetOf<Base>::get_ResultBodies(SurfaceBodies** result) {
  return KxGetBodyStateSetBodies(*this, RDxFaceOffsetStates::kResults, true, result);
}

template <class Base>
HRESULT CKxFaceOffsetOf<Base>::Redefine(const KxFaceOffsetInputs& inputs) {
  RDxFeature* feature = nullptr;
  KX_TRY(this->GetFeature(feature));
  IKxFeatureService* service = nullptr;
  KX_TRY(KxGetFeatureServiceOfFeature(*this, service));
  return service->FaceOffsets().EditFaceOffset(*feature, inputs);
}
