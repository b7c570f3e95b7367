/*
 * Holds or reads the two inputs of a face replacement: the faces to replace and what replaces
 * them. The flag bound_, fixed at construction, picks the mode. An unbound definition answers from
 * its two collections, while a bound one builds new collections from the feature's state at each
 * read and sends each write to the feature creator. Copy goes through the same getters, so it
 * works in both modes and yields an unbound definition.
 */
#include "features/patterns/replace_face/replace_face_definition.h"

#include <vector>

#include "apikit/argument_refusal.h"
#include "apikit/object_factory.h"
#include "core/arguments/collections.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/features/patterns/replace_face.h"
#include "featsvc/feature_creator.h"
#include "featsvc/patterns/replace_face_operations.h"
#include "features/base/topology_listing.h"
#include "features/patterns/replace_face/replace_face_feature.h"

namespace {

using Replace = RDxReplaceFace;

}  // namespace

CKxReplaceFaceDefinition::CKxReplaceFaceDefinition(KxObject& owner, FaceCollection* existingFaces,
                                                   ObjectCollection* newFaces)
    : KxAutomation(owner), bound_(false), existingFaces_(existingFaces), newFaces_(newFaces) {}

// The two collections stay null here. While the definition is bound the getters go to the feature,
// so they do not depend on these members.
CKxReplaceFaceDefinition::CKxReplaceFaceDefinition(CKxReplaceFaceFeature& feature)
    : KxAutomation(feature), bound_(true) {}

CKxReplaceFaceDefinition::~CKxReplaceFaceDefinition() = default;

CKxReplaceFaceFeature& CKxReplaceFaceDefinition::Feature() const {
  // Valid only when bound_ is true. An unbound definition is owned by some other object, such as
  // the feature collection, so each caller tests the flag first.
  return OwnerAs<CKxReplaceFaceFeature>();
}

HRESULT CKxReplaceFaceDefinition::get_Parent(ReplaceFaceFeature** parent) {
  KX_CLEAR_OUT(parent);
  // An unbound definition has no feature to name, which is reported as S_OK with null.
  return bound_ ? Feature().QueryInterface(KX_IID_AND_OUT(parent)) : S_OK;
}

HRESULT CKxReplaceFaceDefinition::Copy(ReplaceFaceDefinition** copy) {
  KX_CLEAR_OUT(copy);
  CComPtr<FaceCollection> existingFaces;
  CComPtr<ObjectCollection> newFaces;
  KX_TRY(get_ExistingFaces(&existingFaces));
  KX_TRY(get_NewFaces(&newFaces));
  // The copy of a bound definition is owned by the feature's hub and not by the feature, because
  // it no longer speaks for that feature. The copy of an unbound one takes over the same owner.
  KxObject& owner = bound_ ? static_cast<KxObject&>(Feature().Hub()) : OwnerAs<KxObject>();
  const CComPtr<CKxReplaceFaceDefinition> made =
      KxNew<CKxReplaceFaceDefinition>(owner, existingFaces, newFaces);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  return made->QueryInterface(KX_IID_AND_OUT(copy));
}

HRESULT CKxReplaceFaceDefinition::get_ExistingFaces(FaceCollection** faces) {
  KX_CLEAR_OUT(faces);
  if (!bound_) {
    return KxHandOutOrNull(existingFaces_, faces);
  }
  RDxFeature* feature = nullptr;
  KX_TRY(Feature().GetFeature(feature));
  KX_REQUIRE(Factory(), E_FAIL);
  KxListingRule rule;
  // Faces that can no longer be resolved are dropped from the list instead of failing the whole
  // read.
  rule.dead = KxDeadReference::kLeftOut;
  rule.occurrence = Feature().Occurrence();
  const RDxFaceSet* set = feature->GetState(Replace::kExistingFaces);
  // A feature without a face set gives an empty collection, not null, so a client can count the
  // result of a bound definition straight away.
  if (!set) {
    return KxListFaces(*Factory(), {}, rule, faces);
  }
  return KxListFaceSet(*Factory(), *set, rule, faces);
}

HRESULT CKxReplaceFaceDefinition::get_NewFaces(ObjectCollection** faces) {
  KX_CLEAR_OUT(faces);
  if (!bound_) {
    return KxHandOutOrNull(newFaces_, faces);
  }
  RDxFeature* feature = nullptr;
  KX_TRY(Feature().GetFeature(feature));
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory, E_FAIL);
  IKxObjectFactory* objects = nullptr;
  KX_TRY(factory->GetObjectFactory(objects));
  IKxComponentOccurrence* context = Feature().Occurrence();
  std::vector<CComPtr<IUnknown>> items;
  if (const RDxFaceSet* set = feature->GetState(Replace::kNewFaces)) {
    for (const MIxFACE& face : set->GetFaces()) {
      CComPtr<IUnknown> object;
      // Null faces in the set are skipped, but a real face that cannot be wrapped fails the whole
      // call.
      if (face) {
        KX_TRY(objects->ObjectFromEntity(face, context, KX_IID_AND_OUT(&object)));
        items.push_back(object);
      }
    }
  }
  if (const RDxGeometry3Set* planes = feature->GetState(Replace::kNewPlanes)) {
    for (RDxGeometry3* plane : planes->GetGeometries()) {
      KX_REQUIRE(KxIsA<RDxPlane>(plane), E_FAIL);
      // Faces come first in the result, then planes, and only work planes are listed. With faces A
      // and null, one work plane and one other plane, the client gets two items: A and the work
      // plane. A geometry that is no plane at all is an error.
      if (plane->IsWorkPlane()) {
        CComPtr<IUnknown> object;
        KX_TRY(factory->GetObjectFromRefInContext(plane, context, KX_IID_AND_OUT(&object)));
        items.push_back(object);
      }
    }
  }
  return factory->MakeObjectCollection(items, KX_IID_AND_OUT(faces));
}

HRESULT CKxReplaceFaceDefinition::SendInputs(FaceCollection* existingFaces,
                                             ObjectCollection* newFaces) {
  // With no feature to tell, this succeeds, so the setters can call it in both modes and go on to
  // keep their copy.
  if (!bound_) {
    return S_OK;
  }
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(Feature().BeginEdit(feature, creator));
  return creator->ReplaceFaces().SetReplaceFaceInputs(*feature, existingFaces, newFaces);
}

HRESULT CKxReplaceFaceDefinition::put_ExistingFaces(FaceCollection* faces) {
  KX_REQUIRE(faces, KxRefuseArgument(E_INVALIDARG, L"ExistingFaces", KxArgumentFault::kNotGiven));
  CComPtr<FaceCollection> copy;
  // A clone is taken so that later changes to the client's collection do not reach this
  // definition. It is sent before it is kept: if the feature refuses it, the member still has its
  // earlier value.
  KX_TRY(KxCloneCollection(faces, copy));
  KX_TRY(SendInputs(copy, nullptr));
  existingFaces_ = copy;
  return S_OK;
}

HRESULT CKxReplaceFaceDefinition::put_NewFaces(ObjectCollection* faces) {
  KX_REQUIRE(faces, KxRefuseArgument(E_INVALIDARG, L"NewFaces", KxArgumentFault::kNotGiven));
  CComPtr<ObjectCollection> copy;
  KX_TRY(KxCloneCollection(faces, copy));
  // Only the new faces are being set, so null goes in the place of the existing ones;
  // put_ExistingFaces does the reverse.
  KX_TRY(SendInputs(nullptr, copy));
  newFaces_ = copy;
  return S_OK;
}
