#pragma once

#include <string_view>
#include <vector>

#include "modelquery/entity.h"
#include "objpaths/pathed_object.h"

class CCalvoraPvtFactory;
class RDxBody;
struct FaceCollection;
struct ObjectCollection;

// One body or face that a finish covers, as the finish keeps it.
struct KxFinishEntity {
  FBxPathedObject object;
  RDxBody* body = nullptr;  // The body, or the face's.
  MIxENTITY face;           // Null for a body.
};

// What a finish covers: bodies as a whole, faces of bodies that are not covered, and faces that are
// left out of covered bodies.
struct KxFinishObjects {
  std::vector<KxFinishEntity> bodies;
  std::vector<KxFinishEntity> faces;
  std::vector<KxFinishEntity> excluded;
};

// Sorts a finish's list. E_INVALIDARG for an object that is neither body nor face, and for one
// that is listed twice, saying so of `argument` (of the one that the member is about, when empty).
// A finish keeps what it covers while a deletion has taken it, so that undo brings it back;
// `leaveOutGone` leaves such an object out, where it is refused otherwise.
HRESULT KxSplitFinishObjects(const std::vector<FBxPathedObject>& objects, KxFinishObjects& split,
                             bool leaveOutGone = false, std::wstring_view argument = {});

// The list that a finish stores: bodies, then faces, then excluded faces.
std::vector<FBxPathedObject> KxJoinFinishObjects(const KxFinishObjects& split);

// The new covered objects of a finish from a client's list, keeping those of the finish's
// excluded faces whose body stays covered. What a deletion has taken from the finish is dropped.
// E_INVALIDARG for a list that cannot be split, or that holds a face with its body.
HRESULT KxReplaceFinishObjects(const std::vector<FBxPathedObject>& current,
                               const std::vector<FBxPathedObject>& given, KxFinishObjects& result);
// The same, putting a client's faces in place of the excluded faces. E_INVALIDARG for a body, for a
// face whose body is not covered, and for a face that is covered on its own.
HRESULT KxReplaceExcludedFaces(const std::vector<FBxPathedObject>& current,
                               const std::vector<FBxPathedObject>& given, KxFinishObjects& result);

// The checks of a new definition's objects and excluded faces, which must belong to bodies of
// the objects and must not be among them: E_INVALIDARG otherwise.
HRESULT KxCheckNewFinishObjects(const std::vector<FBxPathedObject>& objects,
                                const std::vector<FBxPathedObject>* excluded);

// Client collections of the entities, seen directly.
HRESULT KxMakeFinishCollection(CCalvoraPvtFactory& factory,
                               const std::vector<const std::vector<KxFinishEntity>*>& lists,
                               ObjectCollection** result);
HRESULT KxMakeFinishFaceCollection(CCalvoraPvtFactory& factory,
                                   const std::vector<KxFinishEntity>& faces,
                                   FaceCollection** result);
