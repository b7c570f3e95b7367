/*
 * Makes and edits features that replace faces of a part with other faces or work planes. The
 * client's collections are first read into Picks, where ReadItem checks each object against the
 * feature's fragment; SetNew and SetExisting then write the picks within a transaction. The
 * existing faces also decide which bodies the feature affects.
 */
#include "replace_face_editor.h"

#include <algorithm>
#include <vector>

#include "apikit/early_return.h"
#include "apikit/object_support.h"
#include "dsgmodel/body.h"
#include "dsgmodel/part.h"
#include "idl/collections.h"
#include "idl/features/patterns/replace_face.h"
#include "platform/atl/com_ptr.h"

namespace {

using Replace = RDxReplaceFace;

constexpr wchar_t kEditName[] = L"Edit Replace Face";

bool IsReplacement(const RDxFeature& feature) {
  return !feature.IsDeleted() && feature.GetTemplateGUID() == Replace::g_guid;
}

// The faces and work planes of a client's collection, read by Count and Item, all of `fragment`.
struct Picks {
  std::vector<MIxFACE> faces;
  // Stays empty for the existing faces, which are read with planesToo false.
  std::vector<RDxGeometry3*> planes;
};

HRESULT ReadItem(IDispatch* item, const RDxFragment& fragment, bool planesToo, Picks& picks) {
  // The collection can hold any object, so this query decides whether an item can be read at all;
  // a null item fails it too.
  const CComQIPtr<_IKxObjectSupport> support(item);
  KX_REQUIRE(support, E_INVALIDARG);
  KxObjectHandle handle;
  KX_TRY(support->GetObject(&handle));
  const MIxENTITY* entity = handle.Detail<MIxENTITY>();
  // A face of another fragment is refused at once and not tried as a plane. An entity that is no
  // face, such as an edge, falls through to the plane test.
  if (entity && MIxFACE(*entity)) {
    const RDxBody* body = entity->Body();
    KX_REQUIRE(body && !body->IsDeleted() && body->GetFragment() == &fragment, E_INVALIDARG);
    picks.faces.emplace_back(*entity);
    return S_OK;
  }
  // With planesToo false the pointer stays null, so the check below refuses whatever was not a
  // face.
  auto* plane = planesToo ? handle.As<RDxPlane>() : nullptr;
  KX_REQUIRE(plane && plane->IsWorkPlane() && plane->GetFragment() == &fragment, E_INVALIDARG);
  picks.planes.push_back(plane);
  return S_OK;
}

HRESULT ReadCollection(ObjectCollection& collection, const RDxFragment& fragment, bool planesToo,
                       Picks& picks) {
  LONG count = 0;
  KX_TRY(collection.get_Count(&count));
  // Items are numbered from 1: a count of 3 reads 1, 2 and 3. One bad item fails the whole read
  // and leaves `picks` partly filled, so callers must not use it after a failure.
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<IDispatch> item;
    KX_TRY(collection.get_Item(index, &item));
    KX_TRY(ReadItem(item, fragment, planesToo, picks));
  }
  // An empty collection is refused, while work planes alone are enough where they are allowed.
  KX_REQUIRE(!picks.faces.empty() || !picks.planes.empty(), E_INVALIDARG);
  return S_OK;
}

RDxBodies BodiesOf(const std::vector<MIxFACE>& faces) {
  RDxBodies bodies;
  for (const MIxFACE& face : faces) {
    // Faces on bodies A, B and A give A and B, each body once and in the order first met.
    if (std::ranges::find(bodies, face.Body()) == bodies.end()) {
      bodies.push_back(face.Body());
    }
  }
  return bodies;
}

// Within a transaction.
HRESULT SetExisting(RDxFeature& replacement, const Picks& existing) {
  replacement.SetState(Replace::kExistingFaces,
                       RDxFaceSet::Create(*replacement.GetFragment(), existing.faces));
  return replacement.SetAffectedBodies(BodiesOf(existing.faces));
}

void SetNew(RDxFeature& replacement, const Picks& added) {
  RDxFragment& fragment = *replacement.GetFragment();
  replacement.SetState(Replace::kNewFaces, RDxFaceSet::Create(fragment, added.faces));
  // The planes of an earlier edit must not linger when the new picks are faces only, so the state
  // is cleared in that case.
  if (added.planes.empty()) {
    replacement.ClearState(Replace::kNewPlanes);
  } else {
    replacement.SetState(Replace::kNewPlanes, fragment.CreateHelper<RDxGeometry3Set>(added.planes));
  }
}

}  // namespace

HRESULT KxReplaceFaceEditor::CreateReplaceFaceFeature(ReplaceFaceDefinition& definition,
                                                      RDxPart& part, RDxFeature*& feature) {
  feature = nullptr;
  RDxFragment* fragment = part.GetFragment();
  KX_REQUIRE(fragment, E_FAIL);
  // The client's objects are read before the edit starts, since reading them may call back.
  CComPtr<FaceCollection> existingFaces;
  CComPtr<ObjectCollection> newFaces;
  KX_TRY(definition.get_ExistingFaces(&existingFaces));
  KX_TRY(definition.get_NewFaces(&newFaces));
  KX_REQUIRE(existingFaces && newFaces, E_INVALIDARG);
  Picks existing, added;
  KX_TRY(ReadCollection(*existingFaces, *fragment, false, existing));
  KX_TRY(ReadCollection(*newFaces, *fragment, true, added));
  RDxFeature* made = nullptr;
  KX_TRY(fragment->Transact(L"Replace Face", [&]() -> HRESULT {
    made = fragment->Create<RDxFeature>(Replace::kTemplate);
    SetNew(*made, added);
    return SetExisting(*made, existing);
  }));
  // Reached only when the transaction has succeeded; after a failure the caller sees the null set
  // at the top.
  feature = made;
  return S_OK;
}

HRESULT KxReplaceFaceEditor::SetReplaceFaceInputs(RDxFeature& replacement,
                                                  FaceCollection* existingFaces,
                                                  ObjectCollection* newFaces) {
  KX_REQUIRE(IsReplacement(replacement), E_INVALIDARG);
  const RDxFragment& fragment = *replacement.GetFragment();
  Picks existing, added;
  // A null collection leaves its side of the feature as it is. That differs from an empty one,
  // which ReadCollection refuses.
  if (existingFaces) {
    KX_TRY(ReadCollection(*existingFaces, fragment, false, existing));
  }
  if (newFaces) {
    KX_TRY(ReadCollection(*newFaces, fragment, true, added));
  }
  // Both collections have been read by now, so a bad item in the second stops the call before
  // anything from the first is written.
  return replacement.Transact(kEditName, [&]() -> HRESULT {
    if (newFaces) {
      SetNew(replacement, added);
    }
    return existingFaces ? SetExisting(replacement, existing) : S_OK;
  });
}
