#include "features/patterns/delete_face/delete_face_feature.h"

#include <vector>

#include "apikit/argument_refusal.h"
#include "apikit/object_factory.h"
#include "core/arguments/collections.h"
#include "core/arguments/objects.h"
#include "core/explained_refusal.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/body.h"
#include "featsvc/patterns/delete_face_operations.h"
#include "features/base/topology_listing.h"
#include "idl/topology.h"
#include "platform/interface_id.h"

namespace {

// The host's shell of faces, by its id alone.
constexpr IID kFaceShellId = KxGuid("5DF8608A-6B16-11D3-B794-0060B0F159EF");

// The entity that an automation object stands for; E_FAIL for none, and E_INVALIDARG for one of
// another document than the factory's, each naming the `faces` argument that it was given in.
HRESULT EntityOf(IUnknown* object, const CCalvoraPvtFactory* factory, MIxENTITY& entity) {
  const KxObjectHandle handle = KxGetObjectHandle(object);
  const auto* found = handle.Detail<MIxENTITY>();
  KX_REQUIRE(found && *found, KxRefuseArgument(E_FAIL, L"faces", KxArgumentFault::kGone));
  FBxPathedObject pathed;
  KX_TRY(KxExplainRefusal(KxGetPathedObject(object, pathed), L"faces", KxArgumentFault::kGone));
  KX_REQUIRE(KxIsObjectInDocument(pathed, factory),
             KxRefuseArgument(E_INVALIDARG, L"faces", KxArgumentFault::kOtherDocument));
  entity = *found;
  return S_OK;
}

}  // namespace

// The feature.

HRESULT CKxDeleteFaceFeature::get_DeletedFaces(IDispatch** faces) {
  KX_CLEAR_OUT(faces);
  RDxFeature* feature = nullptr;
  KX_TRY(GetFeature(feature));
  const std::optional<bool> wholeShells = feature->GetValue(RDxDeleteFace::kWholeShells);
  const RDxFaceSet* set = feature->GetState(RDxDeleteFace::kFaces);
  KX_REQUIRE(wholeShells && set && Factory(), E_FAIL);
  IKxObjectFactory* objects = nullptr;
  KX_TRY(Factory()->GetObjectFactory(objects));
  KxListingRule rule;
  rule.occurrence = Occurrence();
  CComPtr<FaceCollection> listed;
  if (!*wholeShells) {
    rule.dead = KxDeadReference::kEndsInNone;
    rule.eachFound = false;
    KX_TRY(KxListFaceSet(*Factory(), *set, rule, &listed));
    return KxHandOutOrNull(listed, faces);
  }
  // A body of this modeler is one lump of one shell: the shell of one face is the object of its
  // own, and those of several are listed by all their faces.
  const std::vector<MIxFACE> found = set->GetFaces();
  KX_REQUIRE(!found.empty(), E_FAIL);
  for (const MIxFACE& face : found) {
    KX_REQUIRE(face && face.Body(), S_FALSE);
  }
  if (found.size() == 1) {
    return objects->ShellOfBody(found.front().Body()->GetEntity(), Occurrence(),
                                KX_IID_AND_OUT(faces));
  }
  std::vector<MIxFACE> all;
  for (const MIxFACE& face : found) {
    for (const MIxFACE& member : face.Body()->GetEntity().Related<MIxFACE>()) {
      all.push_back(member);
    }
  }
  KX_TRY(KxListFaces(*Factory(), all, rule, &listed));
  return KxHandOutOrNull(listed, faces);
}

// The collection.

HRESULT CKxDeleteFaceFeatures::Add(IDispatch* faces, VARIANT_BOOL wholeShells,
                                   DeleteFaceFeature** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(faces, KxRefuseArgument(E_INVALIDARG, L"faces", KxArgumentFault::kNotGiven));
  std::vector<MIxFACE> taken;
  MIxENTITY shell;
  if (KxAnswersAny<FaceCollection>(faces)) {
    KxObjectList items;
    KX_TRY(KxCollectItems(faces, items));
    for (IUnknown* item : items) {
      KX_REQUIRE(KxAnswersAny<Face>(item),
                 KxRefuseArgument(E_INVALIDARG, L"faces", KxArgumentFault::kWrongKind));
      MIxENTITY entity;
      KX_TRY(EntityOf(item, Factory(), entity));
      taken.emplace_back(entity);
    }
  } else if (KxAnswers(faces, kFaceShellId)) {
    KX_TRY(EntityOf(faces, Factory(), shell));
  } else {
    return KxRefuseArgument(E_INVALIDARG, L"faces", KxArgumentFault::kWrongKind,
                            L"a collection of faces or a shell");
  }
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(GetFeatureCreator(creator));
  RDxFeature* feature = nullptr;
  KX_TRY(creator->DeleteFaces().CreateDeleteFaceFeature(taken, shell, wholeShells != VARIANT_FALSE,
                                                        feature));
  return WrapNewFeature(feature, result, E_INVALIDARG);
}
