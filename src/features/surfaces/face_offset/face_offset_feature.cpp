#include "features/surfaces/face_offset/face_offset_feature.h"

#include "core/arguments/collections.h"
#include "core/arguments/texts.h"
#include "core/not_yet_available.h"
#include "featsvc/surfaces/face_offset_operations.h"
#include "features/surfaces/face_offset/surface_results.h"
#include "idl/collections.h"
#include "platform/atl/com_variant.h"

namespace {

constexpr char kDefinitions[] = "surface feature definitions";

}  // namespace

HRESULT CKxFaceOffsetFeature::get_HealthStatus(HealthStatusEnum* status) {
  return KxGetSurfaceFeatureHealthStatus(GetInternalFeature(), status);
}

HRESULT CKxFaceOffsetFeature::get_Definition(FaceOffsetDefinition** result) {
  KX_CLEAR_OUT(result);
  return KxNotYetAvailable(kDefinitions);
}

HRESULT CKxFaceOffsetFeature::put_Definition(FaceOffsetDefinition* definition) {
  KX_REQUIRE(definition, E_INVALIDARG);
  return KxNotYetAvailable(kDefinitions);
}

// The distance is read as a number, or as an expression with the number 0; the tolerance becomes
// a number. A failure of either, or of the faces, leaves the feature as it was.
HRESULT CKxFaceOffsetFeature::Edit(ObjectCollection* faces, VARIANT distance, VARIANT_BOOL reverse,
                                   VARIANT_BOOL automaticFaceChain, VARIANT_BOOL defaultTolerance,
                                   VARIANT tolerance, LONG approximationType) {
  KxFaceOffsetInputs inputs;
  KX_TRY(KxCollectPathedObjects(Factory(), faces, inputs.faces));
  KX_TRY(KxGetStringOrDouble(distance, inputs.distance, inputs.distanceText));
  if (!inputs.distanceText.empty()) {
    inputs.distance = 0;
  }
  CComVariant number;
  KX_TRY(VariantChangeType(&number, &tolerance, 0, VT_R8));
  inputs.tolerance = number.dblVal;
  inputs.reverse = reverse != VARIANT_FALSE;
  inputs.automaticFaceChain = automaticFaceChain != VARIANT_FALSE;
  inputs.defaultTolerance = defaultTolerance != VARIANT_FALSE;
  inputs.approximationType = approximationType;
  RDxFeature* feature = nullptr;
  KX_TRY(GetFeature(feature));
  IKxFeatureService* service = nullptr;
  KX_TRY(KxGetFeatureServiceOfFeature(*this, service));
  return service->FaceOffsets().EditFaceOffset(*feature, inputs);
}

HRESULT CKxFaceOffsetFeature::get_ResultBodies(SurfaceBodies** result) {
  return KxGetBodyStateSetBodies(*this, RDxFaceOffsetStates::kResults, true, result);
}

HRESULT CKxFaceOffsetFeatures::Add(LONG, FaceOffsetDefinition* definition,
                                   FaceOffsetFeature** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(definition, E_INVALIDARG);
  return KxNotYetAvailable(kDefinitions);
}

HRESULT CKxFaceOffsetFeatures::CreateDefinition(FaceCollection*, VARIANT, VARIANT_BOOL,
                                                VARIANT_BOOL, VARIANT_BOOL, VARIANT, LONG,
                                                FaceOffsetDefinition** result) {
  KX_CLEAR_OUT(result);
  return KxNotYetAvailable(kDefinitions);
}

HRESULT CKxFaceOffsetFeatures::CreatePreview(FaceOffsetPreview** result) {
  KX_CLEAR_OUT(result);
  return KxNotYetAvailable(kDefinitions);
}
