/*
 * Reads and edits one decal through the property calls of its automation object. Getters take
 * their values from the feature's state slots; setters resolve the client's argument first, then
 * call BeginEdit for the feature and its creator, and hand the change to the decal operations. The
 * two flags share SetFlag, which compares before it edits.
 */
#include "features/sketched/decal/decal_feature.h"

#include "apikit/object_factory.h"
#include "core/arguments/faces.h"
#include "core/arguments/objects.h"
#include "core/factory/private_factory.h"
#include "featsvc/feature_creator.h"
#include "featsvc/sketched/decal_operations.h"
#include "features/base/required_inputs.h"
#include "features/hub/part_features.h"
#include "idl/topology.h"

// The callers here and in AddDecal refuse a null image beforehand, so that it is named as not
// given; what fails here is an object with no picture behind it.
HRESULT KxGetSketchPicture(IUnknown* image, RDxPicture*& picture) {
  picture = KxMetaCast<RDxPicture>(KxGetInternalObject(image));
  return picture ? S_OK : E_FAIL;
}

HRESULT CKxDecalFeature::get_Image(SketchImage** result) {
  KX_CLEAR_OUT(result);
  RDxPicture* picture = nullptr;
  KX_TRY(GetState(RDxDecal::kPicture, picture));
  return Factory()->GetObjectFromRef(picture, KX_IID_AND_OUT(result));
}

HRESULT CKxDecalFeature::put_Image(SketchImage* image) {
  KX_TRY(KxRequireGivenInputs({{image, L"Image"}}));
  RDxPicture* picture = nullptr;
  // Resolved before BeginEdit, so an image without a picture fails with no edit begun.
  KX_TRY(KxGetSketchPicture(image, picture));
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  return creator->Decals().SetDecalImage(*feature, picture);
}

HRESULT CKxDecalFeature::get_Face(Face** result) {
  KX_CLEAR_OUT(result);
  RDxFace* face = nullptr;
  KX_TRY(GetState(RDxDecal::kFace, face));
  const std::vector<MIxENTITY> entities = face->GetEntities();
  // The state may name a face for which no entity is found, and front() needs at least one. When
  // there are several, the first is handed out.
  KX_REQUIRE(!entities.empty(), E_FAIL);
  IKxObjectFactory* objects = nullptr;
  KX_TRY(Factory()->GetObjectFactory(objects));
  return objects->ObjectFromEntity(entities.front(), Occurrence(), KX_IID_AND_OUT(result));
}

HRESULT CKxDecalFeature::put_Face(IDispatch* face) {
  KX_TRY(KxRequireGivenInputs({{face, L"Face"}}));
  MIxFACE entity;
  KX_TRY(KxReadFace(face, entity));
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  return creator->Decals().SetDecalFace(*feature, entity);
}

HRESULT CKxDecalFeature::get_DecalOption(VARIANT_BOOL* value) {
  return GetStateFlag(RDxDecal::kOption, value);
}

HRESULT CKxDecalFeature::put_DecalOption(VARIANT_BOOL value) {
  return SetFlag(RDxDecal::kOption, &IKxDecalOperations::SetDecalOptionValue, value);
}

HRESULT CKxDecalFeature::get_ExtendToAdjacentFaces(VARIANT_BOOL* value) {
  return GetStateFlag(RDxDecal::kExtendToAdjacentFaces, value);
}

HRESULT CKxDecalFeature::put_ExtendToAdjacentFaces(VARIANT_BOOL value) {
  return SetFlag(RDxDecal::kExtendToAdjacentFaces,
                 &IKxDecalOperations::SetDecalExtendToAdjacentFaces, value);
}

// The edit is a member pointer, so both flags go through the same comparison.
HRESULT CKxDecalFeature::SetFlag(RDxStateSlot<bool> slot,
                                 HRESULT (IKxDecalOperations::*edit)(RDxFeature&, bool),
                                 VARIANT_BOOL value) {
  VARIANT_BOOL present = VARIANT_FALSE;
  KX_TRY(GetStateFlag(slot, &present));
  // Compared as truth values, not as numbers: with VARIANT_TRUE (-1) present and 1 given, both
  // sides are true and no edit begins.
  if ((present != VARIANT_FALSE) == (value != VARIANT_FALSE)) {
    return S_OK;
  }
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  return (creator->Decals().*edit)(*feature, value != VARIANT_FALSE);
}
