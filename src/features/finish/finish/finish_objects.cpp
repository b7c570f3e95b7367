#include "features/finish/finish/finish_objects.h"

#include <algorithm>

#include "apikit/make_object.h"
#include "apikit/object_collection.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/body.h"
#include "idl/collections.h"
#include "modelquery/fbx_object.h"

namespace {

bool IsSame(const KxFinishEntity& first, const KxFinishEntity& second) {
  return first.object.Path() == second.object.Path() && first.body == second.body &&
         first.face == second.face;
}

bool Holds(const std::vector<KxFinishEntity>& list, const KxFinishEntity& entity) {
  return std::ranges::any_of(list,
                             [&](const KxFinishEntity& held) { return IsSame(held, entity); });
}

// Whether the face's body, seen through the same occurrences, is among the bodies.
bool HasBodyOf(const std::vector<KxFinishEntity>& bodies, const KxFinishEntity& face) {
  return std::ranges::any_of(bodies, [&](const KxFinishEntity& body) {
    return body.body == face.body && body.object.Path() == face.object.Path();
  });
}

// Whether a deletion has taken the body or face, which undo may bring back.
bool IsGone(const FBxPathedObject& object) {
  if (const auto* modeler = object.As<MIxFBxObject>()) {
    const MIxKind kind = modeler->Entity().Kind();
    return (kind == MIxKind::kBody || kind == MIxKind::kFace) && !modeler->Entity().Body();
  }
  return !object.IsNull() && !object.StoredObject();
}

HRESULT Classify(const FBxPathedObject& object, KxFinishEntity& entity) {
  entity.object = object;
  if (const auto* modeler = object.As<MIxFBxObject>()) {
    const MIxENTITY& handle = modeler->Entity();
    KX_REQUIRE(handle.Kind() == MIxKind::kBody || handle.Kind() == MIxKind::kFace, E_INVALIDARG);
    entity.body = handle.Body();
    if (handle.Kind() == MIxKind::kFace) {
      entity.face = handle;
    }
    return entity.body ? S_OK : E_INVALIDARG;
  }
  entity.body = KxMetaCast<RDxBody>(object.StoredObject());
  return entity.body ? S_OK : E_INVALIDARG;
}

template <class... Lists>
void Append(std::vector<FBxPathedObject>& objects, const Lists&... lists) {
  for (const std::vector<KxFinishEntity>* list : {&lists...}) {
    for (const KxFinishEntity& entity : *list) {
      objects.push_back(entity.object);
    }
  }
}

}  // namespace

HRESULT KxSplitFinishObjects(const std::vector<FBxPathedObject>& objects, KxFinishObjects& split,
                             bool leaveOutGone) {
  split = {};
  std::vector<KxFinishEntity> faces;
  for (const FBxPathedObject& object : objects) {
    if (leaveOutGone && IsGone(object)) {
      continue;
    }
    KxFinishEntity entity;
    KX_TRY(Classify(object, entity));
    std::vector<KxFinishEntity>& list = entity.face ? faces : split.bodies;
    KX_REQUIRE(!Holds(list, entity), E_INVALIDARG);
    list.push_back(std::move(entity));
  }
  for (KxFinishEntity& face : faces) {
    (HasBodyOf(split.bodies, face) ? split.excluded : split.faces).push_back(std::move(face));
  }
  return S_OK;
}

std::vector<FBxPathedObject> KxJoinFinishObjects(const KxFinishObjects& split) {
  std::vector<FBxPathedObject> objects;
  Append(objects, split.bodies, split.faces, split.excluded);
  return objects;
}

HRESULT KxReplaceFinishObjects(const std::vector<FBxPathedObject>& current,
                               const std::vector<FBxPathedObject>& given, KxFinishObjects& result) {
  KxFinishObjects now;
  KX_REQUIRE(SUCCEEDED(KxSplitFinishObjects(given, result)), E_INVALIDARG);
  KX_REQUIRE(result.excluded.empty(), E_INVALIDARG);
  KX_TRY(KxSplitFinishObjects(current, now, true));
  for (const KxFinishEntity& face : now.excluded) {
    if (HasBodyOf(result.bodies, face)) {
      result.excluded.push_back(face);
    }
  }
  return S_OK;
}

HRESULT KxReplaceExcludedFaces(const std::vector<FBxPathedObject>& current,
                               const std::vector<FBxPathedObject>& given, KxFinishObjects& result) {
  KxFinishObjects faces;
  KX_REQUIRE(SUCCEEDED(KxSplitFinishObjects(given, faces)), E_INVALIDARG);
  KX_REQUIRE(faces.bodies.empty(), E_INVALIDARG);
  KX_TRY(KxSplitFinishObjects(current, result, true));
  for (const KxFinishEntity& face : faces.faces) {
    KX_REQUIRE(HasBodyOf(result.bodies, face) && !Holds(result.faces, face), E_INVALIDARG);
  }
  result.excluded = std::move(faces.faces);
  return S_OK;
}

HRESULT KxCheckNewFinishObjects(const std::vector<FBxPathedObject>& objects,
                                const std::vector<FBxPathedObject>* excluded) {
  KxFinishObjects covered;
  KX_REQUIRE(SUCCEEDED(KxSplitFinishObjects(objects, covered)), E_INVALIDARG);
  KX_REQUIRE(covered.excluded.empty(), E_INVALIDARG);
  if (!excluded) {
    return S_OK;
  }
  KxFinishObjects left;
  KX_REQUIRE(SUCCEEDED(KxSplitFinishObjects(*excluded, left)), E_INVALIDARG);
  KX_REQUIRE(left.bodies.empty(), E_INVALIDARG);
  for (const KxFinishEntity& face : left.faces) {
    KX_REQUIRE(HasBodyOf(covered.bodies, face) && !Holds(covered.faces, face), E_INVALIDARG);
  }
  return S_OK;
}

HRESULT KxMakeFinishCollection(CCalvoraPvtFactory& factory,
                               const std::vector<const std::vector<KxFinishEntity>*>& lists,
                               ObjectCollection** result) {
  std::vector<FBxPathedObject> objects;
  for (const std::vector<KxFinishEntity>* list : lists) {
    Append(objects, *list);
  }
  return factory.MakeCollectionFromPathedObjects(objects, KX_IID_AND_OUT(result));
}

HRESULT KxMakeFinishFaceCollection(CCalvoraPvtFactory& factory,
                                   const std::vector<KxFinishEntity>& faces,
                                   FaceCollection** result) {
  KX_CLEAR_OUT(result);
  KxObjectList items;
  for (const KxFinishEntity& face : faces) {
    CComPtr<IUnknown> object;
    KX_TRY(factory.GetObjectFromPathedObject(face.object, KX_IID_AND_OUT(&object)));
    items.push_back(object);
  }
  return KxCreate<CKxFaceCollection>(result, KxCollectionContents(std::move(items)),
                                     kPlainFaceCollection);
}
