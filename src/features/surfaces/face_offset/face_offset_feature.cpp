#include "features/surfaces/face_offset/face_offset_feature.h"

#include "core/arguments/collections.h"
#include "core/arguments/texts.h"
#include "core/not_yet_available.h"
#include "featsvc/surfaces/face_offset_operations.h"
#include "features/surfaces/face_offset/surface_results.h"
#include "idl/collections.h"
#include "platform/atl/com_variant.h"

namespace {

// The definition held in memory behind a client's object; null for any other.
CKxTransientFaceOffsetDefinition* TransientBehind(FaceOffsetDefinition* definition) {
  return dynamic_cast<CKxTransientFaceOffsetDefinition*>(KxObject::From(definition));
}

}  // namespace

HRESULT CKxFaceOffsetFeature::get_HealthStatus(HealthStatusEnum* status) {
  return KxGetSurfaceFeatureHealthStatus(GetInternalFeature(), status);
}

HRESULT CKxFaceOffsetFeature::get_Definition(FaceOffsetDefinition** result) {
  return KxHandOut(definition_.GetOrCreate(*this), result);
}

// The feature's own definition changes nothing; another must be one held in memory.
HRESULT CKxFaceOffsetFeature::put_Definition(FaceOffsetDefinition* definition) {
  KX_REQUIRE(definition, E_INVALIDARG);
  if (KxObject::From(definition) == definition_.Get()) {
    return S_OK;
  }
  const CKxTransientFaceOffsetDefinition* given = TransientBehind(definition);
  KX_REQUIRE(given, E_FAIL);
  KxFaceOffsetInputs inputs;
  KX_TRY(given->ReadInputs(Factory(), inputs));
  RDxFeature* feature = nullptr;
  KX_TRY(GetFeature(feature));
  IKxFeatureService* service = nullptr;
  KX_TRY(KxGetFeatureServiceOfFeature(*this, service));
  return service->FaceOffsets().EditFaceOffset(*feature, inputs);
}

// A failure of the faces, the distance or the tolerance leaves the feature as it was.
HRESULT CKxFaceOffsetFeature::Edit(ObjectCollection* faces, VARIANT distance, VARIANT_BOOL reverse,
                                   VARIANT_BOOL automaticFaceChain, VARIANT_BOOL defaultTolerance,
                                   VARIANT tolerance, LONG approximationType) {
  KxFaceOffsetInputs inputs;
  KX_TRY(KxReadFaceOffsetInputs(Factory(), faces, distance, reverse, automaticFaceChain,
                                defaultTolerance, tolerance, approximationType, inputs));
  RDxFeature* feature = nullptr;
  KX_TRY(GetFeature(feature));
  IKxFeatureService* service = nullptr;
  KX_TRY(KxGetFeatureServiceOfFeature(*this, service));
  return service->FaceOffsets().EditFaceOffset(*feature, inputs);
}

HRESULT CKxFaceOffsetFeature::get_ResultBodies(SurfaceBodies** result) {
  return KxGetBodyStateSetBodies(*this, RDxFaceOffsetStates::kResults, true, result);
}

// A definition read from a feature is refused; what is no definition of this system fails.
HRESULT CKxFaceOffsetFeatures::Add(LONG, FaceOffsetDefinition* definition,
                                   FaceOffsetFeature** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(definition, E_INVALIDARG);
  KX_REQUIRE(KxObject::From(definition), E_FAIL);
  const CKxTransientFaceOffsetDefinition* given = TransientBehind(definition);
  KX_REQUIRE(given, dynamic_cast<CKxFaceOffsetDefinition*>(KxObject::From(definition))
                        ? E_INVALIDARG
                        : E_FAIL);
  CCalvoraPvtFactory* factory = nullptr;
  KX_TRY(GetFactory(factory));
  KxFaceOffsetInputs inputs;
  KX_TRY(given->ReadInputs(factory, inputs));
  // An assembly's feature cannot keep the faces of the parts that it places yet.
  KX_REQUIRE(Side().IsPart(), KxNotYetAvailable("assembly face references"));
  IKxFeatureService* service = nullptr;
  KX_TRY(GetFeatureService(service));
  RDxFeature* feature = nullptr;
  KX_TRY(service->FaceOffsets().CreateFaceOffset(inputs, feature));
  return WrapNewFeature(feature, result);
}

// The tolerance is kept as given: the feature that takes the definition reads it.
HRESULT CKxFaceOffsetFeatures::CreateDefinition(FaceCollection* faces, VARIANT distance,
                                                VARIANT_BOOL reverse,
                                                VARIANT_BOOL automaticFaceChain,
                                                VARIANT_BOOL defaultTolerance, VARIANT tolerance,
                                                LONG approximationType,
                                                FaceOffsetDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(faces, E_INVALIDARG);
  const CComQIPtr<FaceCollection> collection(faces);
  KX_REQUIRE(collection, E_INVALIDARG);
  CCalvoraPvtFactory* factory = nullptr;
  KX_TRY(GetFactory(factory));
  const CComPtr<CKxTransientFaceOffsetDefinition> made =
      KxNew<CKxTransientFaceOffsetDefinition>(*this);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  made->put_Reverse(reverse);
  KX_TRY(made->SetDistance(distance));
  made->put_InputFaces(collection);
  made->SetAutomaticFaceChain(automaticFaceChain != VARIANT_FALSE);
  made->put_UseDefaultTolerance(defaultTolerance);
  made->put_ApproximationType(approximationType);
  made->SetTolerance(tolerance);
  return made->QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxFaceOffsetFeatures::CreatePreview(FaceOffsetPreview** result) {
  KX_CLEAR_OUT(result);
  CCalvoraPvtFactory* factory = nullptr;
  KX_TRY(GetFactory(factory));
  return KxHandOut(KxNew<CKxFaceOffsetPreview>(*this), result);
}
