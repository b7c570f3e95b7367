/*
 * Sorts the flat list of bodies and faces of a finish into covered bodies, covered faces and
 * excluded faces, and joins the groups again. The list does not say which faces are excluded:
 * KxSplitFinishObjects derives it from whether the face's body is in the list too. The replace
 * functions split the current and the given list, check the given one and merge the two. Bodies
 * and faces are compared together with their occurrence path throughout, so one body seen through
 * two occurrences counts as two.
 */
#include "features/finish/finish/finish_objects.h"

#include <algorithm>
#include <string>

#include "apikit/call_boundary.h"
#include "apikit/make_object.h"
#include "apikit/object_collection.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/body.h"
#include "idl/collections.h"
#include "modelquery/fbx_object.h"

namespace {

// A body's `face` is null, so two entries for the same body compare equal, while a body and one of
// its faces differ.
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

// Each text starts with a space because RefuseList puts it straight after the argument's name:
// `objects` gives "objects holds a face together with its body".
constexpr wchar_t kFaceWithItsBody[] = L" holds a face together with its body";
constexpr wchar_t kBodyAmongFaces[] = L" holds a body where faces are taken";
constexpr wchar_t kFaceOfNoCoveredBody[] =
    L" holds a face whose body is not covered whole, or that is covered on its own";

// Whether a deletion has taken the body or face, which undo may bring back.
bool IsGone(const FBxPathedObject& object) {
  if (const auto* modeler = object.As<MIxFBxObject>()) {
    const MIxKind kind = modeler->Entity().Kind();
    // A handle that still has the kind of a body or face but leads to no body counts as deleted.
    // Any other kind is not gone, so Classify gets to see it and refuse it.
    return (kind == MIxKind::kBody || kind == MIxKind::kFace) && !modeler->Entity().Body();
  }
  // A null object does not count as gone either, and is left for Classify to judge.
  return !object.IsNull() && !object.StoredObject();
}

// E_INVALIDARG, saying of the list `argument` (the one that the member is about, when empty)
// what `predicate` says.
HRESULT RefuseList(std::wstring_view argument, std::wstring_view predicate) {
  if (argument.empty()) {
    return KxFailBecauseOfArgument(E_INVALIDARG, predicate);
  }
  return KxFailBecause(E_INVALIDARG, std::wstring(argument) + std::wstring(predicate));
}

// Objects come in two forms: entities of the modeler, which can be a body or a face, and stored
// objects, which can only be a whole body. `body` is set in both forms, since HasBodyOf compares
// by it.
HRESULT Classify(const FBxPathedObject& object, KxFinishEntity& entity,
                 std::wstring_view argument) {
  entity.object = object;
  if (const auto* modeler = object.As<MIxFBxObject>()) {
    const MIxENTITY& handle = modeler->Entity();
    KX_REQUIRE(handle.Kind() == MIxKind::kBody || handle.Kind() == MIxKind::kFace,
               RefuseList(argument, L" holds what is neither a body nor a face"));
    entity.body = handle.Body();
    if (handle.Kind() == MIxKind::kFace) {
      entity.face = handle;
    }
    return entity.body ? S_OK : RefuseList(argument, L" holds a body or face that is deleted");
  }
  entity.body = KxMetaCast<RDxBody>(object.StoredObject());
  return entity.body ? S_OK : RefuseList(argument, L" holds what is neither a body nor a face");
}

// Walks the lists in the order of the arguments, which is what gives a joined list its order.
template <class... Lists>
void Append(std::vector<FBxPathedObject>& objects, const Lists&... lists) {
  for (const std::vector<KxFinishEntity>* list : {&lists...}) {
    for (const KxFinishEntity& entity : *list) {
      objects.push_back(entity.object);
    }
  }
}

}  // namespace

// Works in two passes, because a face may stand before its body in the list and can be placed only
// when all bodies are known. For the list face F of body B, face G of body C, body B, the result
// is bodies {B}, excluded {F} and faces {G}. On failure `split` may hold some of the bodies and
// must not be used.
HRESULT KxSplitFinishObjects(const std::vector<FBxPathedObject>& objects, KxFinishObjects& split,
                             bool leaveOutGone, std::wstring_view argument) {
  split = {};
  std::vector<KxFinishEntity> faces;
  for (const FBxPathedObject& object : objects) {
    if (leaveOutGone && IsGone(object)) {
      continue;
    }
    KxFinishEntity entity;
    KX_TRY(Classify(object, entity, argument));
    // Repeats are looked for among faces and among bodies apart, so a face next to its own body is
    // no repeat.
    std::vector<KxFinishEntity>& list = entity.face ? faces : split.bodies;
    KX_REQUIRE(!Holds(list, entity), RefuseList(argument, L" holds an object twice"));
    list.push_back(std::move(entity));
  }
  for (KxFinishEntity& face : faces) {
    (HasBodyOf(split.bodies, face) ? split.excluded : split.faces).push_back(std::move(face));
  }
  return S_OK;
}

// Splitting the joined list gives the same groups again, as long as the body of each excluded face
// is among `bodies` and that of each covered face is not.
std::vector<FBxPathedObject> KxJoinFinishObjects(const KxFinishObjects& split) {
  std::vector<FBxPathedObject> objects;
  Append(objects, split.bodies, split.faces, split.excluded);
  return objects;
}

HRESULT KxReplaceFinishObjects(const std::vector<FBxPathedObject>& current,
                               const std::vector<FBxPathedObject>& given, KxFinishObjects& result) {
  KxFinishObjects now;
  KX_TRY(KxSplitFinishObjects(given, result));
  // At this point `excluded` can hold only faces from the given list, so the check has to come
  // before the finish's own excluded faces are merged in.
  KX_REQUIRE(result.excluded.empty(), RefuseList({}, kFaceWithItsBody));
  KX_TRY(KxSplitFinishObjects(current, now, true));
  // If the finish covers body B without face F, a given list of B and C keeps F excluded, while a
  // list of C alone drops F along with B.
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
  KX_TRY(KxSplitFinishObjects(given, faces));
  // With no body in the given list, the split has put all its faces into `faces`, which the code
  // below relies on.
  KX_REQUIRE(faces.bodies.empty(), RefuseList({}, kBodyAmongFaces));
  KX_TRY(KxSplitFinishObjects(current, result, true));
  for (const KxFinishEntity& face : faces.faces) {
    KX_REQUIRE(HasBodyOf(result.bodies, face) && !Holds(result.faces, face),
               RefuseList({}, kFaceOfNoCoveredBody));
  }
  // The new faces replace the former ones entirely, so an empty given list ends all exclusions.
  result.excluded = std::move(faces.faces);
  return S_OK;
}

// Only checks: the sorted lists are dropped at the end. Each split is told its argument's name so
// that a refusal names the list at fault.
HRESULT KxCheckNewFinishObjects(const std::vector<FBxPathedObject>& objects,
                                const std::vector<FBxPathedObject>* excluded) {
  KxFinishObjects covered;
  KX_TRY(KxSplitFinishObjects(objects, covered, false, L"objects"));
  KX_REQUIRE(covered.excluded.empty(), RefuseList(L"objects", kFaceWithItsBody));
  if (!excluded) {
    return S_OK;
  }
  KxFinishObjects left;
  KX_TRY(KxSplitFinishObjects(*excluded, left, false, L"excludedFaces"));
  KX_REQUIRE(left.bodies.empty(), RefuseList(L"excludedFaces", kBodyAmongFaces));
  for (const KxFinishEntity& face : left.faces) {
    KX_REQUIRE(HasBodyOf(covered.bodies, face) && !Holds(covered.faces, face),
               RefuseList(L"excludedFaces", kFaceOfNoCoveredBody));
  }
  return S_OK;
}

// Puts several groups into one collection, in the order in which the caller names them.
HRESULT KxMakeFinishCollection(CCalvoraPvtFactory& factory,
                               const std::vector<const std::vector<KxFinishEntity>*>& lists,
                               ObjectCollection** result) {
  std::vector<FBxPathedObject> objects;
  for (const std::vector<KxFinishEntity>* list : lists) {
    Append(objects, *list);
  }
  return factory.MakeCollectionFromPathedObjects(objects, KX_IID_AND_OUT(result));
}

// The collection is made after all faces have been turned into objects, so a failure for one face
// leaves `result` null and not partly filled.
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
