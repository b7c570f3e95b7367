#pragma once

#include <string_view>
#include <vector>

#include "apikit/object_list.h"
#include "core/arguments/objects.h"

class CCalvoraPvtFactory;
struct ObjectCollection;

// Readers of a collection that a client passes. They append to the result, and what they appended
// before a failure stays. A null collection gives E_INVALIDARG.

// The walk over IEnumUnknown, from the start; E_FAIL for an object that has none.
HRESULT KxCollectItems(IUnknown* collection, KxObjectList& items);

// Calls `visit` with each item until it fails. The collection has been read in full by then.
template <class Visit>
HRESULT KxForEachItem(IUnknown* collection, Visit&& visit) {
  KxObjectList items;
  KX_TRY(KxCollectItems(collection, items));
  for (IUnknown* item : items) {
    KX_TRY(visit(item));
  }
  return S_OK;
}

// The failure of the item at `position`, from 1, of a collection, which stands for no node of the
// kind that the collection takes (KxRefuseMissingNode).
HRESULT KxRefuseItem(HRESULT failure, IUnknown* item, std::size_t position);

// E_INVALIDARG for an item that does not stand for a `Kind`, saying which.
template <class Kind>
HRESULT KxCollectNodes(IUnknown* collection, std::vector<Kind*>& nodes) {
  std::size_t position = 0;
  return KxForEachItem(collection, [&](IUnknown* item) -> HRESULT {
    Kind* node = KxMetaCast<Kind>(KxGetInternalObject(item));
    ++position;
    KX_REQUIRE(node, KxRefuseItem(E_INVALIDARG, item, position));
    nodes.push_back(node);
    return S_OK;
  });
}

// The walk over IKxEnumFaces. E_FAIL for an item that stands for nothing.
HRESULT KxCollectEnumeratedObjects(IUnknown* faces, std::vector<KxObjectHandle>& objects);

// An optional ObjectCollection; nothing is appended when it is left out.
HRESULT KxReadOptionalItems(const VARIANT& value, KxObjectList& items);

// The same for planar sketches; any other item gives E_INVALIDARG.
HRESULT KxReadOptionalSketches(const VARIANT& value, std::vector<RSeIDed*>& sketches);

// The same for bends, of which it appends the faces. An empty collection is not given either.
HRESULT KxReadOptionalBends(const VARIANT& value, std::vector<KxObjectHandle>& faces,
                            bool& notGiven);

// Whether an item of the collection belongs to the document, or is seen through it.
bool KxIsInputInDocument(IUnknown* collection, _IKxTarvelonDocumentSupport* document);

// S_OK when it does; else `failure`, saying of `argument` why: that it cannot be walked, that an
// item stands for nothing, that it is empty, or that its items are of another document.
HRESULT KxRequireInputInDocument(IUnknown* collection, _IKxTarvelonDocumentSupport* document,
                                 std::wstring_view argument, HRESULT failure = E_FAIL);

// Whether two pathed objects name the same thing through the same occurrences.
bool KxIsSamePathedObject(const FBxPathedObject& first, const FBxPathedObject& second);

// Whether the pathed object belongs to the factory's document: through the start of its path, or
// else as its own. False without a factory, a document or a database.
bool KxIsObjectInDocument(const FBxPathedObject& pathed, const CCalvoraPvtFactory* factory);

// How a client's collection is read into pathed objects, in the order of its items. The readers
// of several members differ only in these.
struct KxCollectionReading {
  // By `Count` and `Item` of an ObjectCollection, in place of IEnumUnknown.
  bool byIndex = false;
  // For a collection that cannot be walked so.
  HRESULT notWalkable = E_INVALIDARG;
  // For an item that has no way back to the model.
  HRESULT notApiObject = E_INVALIDARG;
  // When set, every item must answer this interface.
  const IID* kind = nullptr;
  HRESULT notOfKind = E_INVALIDARG;
  // When set, an item whose pathed object stands for nothing is refused.
  bool needsObject = false;
  HRESULT standsForNothing = E_FAIL;
  // When set, every item must belong to the factory's document, which must have a database
  // (E_FAIL without one); `outsideDocument` for one that does not.
  bool inDocument = true;
  HRESULT outsideDocument = E_FAIL;
  // An object that was read already is left out.
  bool skipRepeated = true;
};

// The one reader of a client's collection. A null collection gives E_INVALIDARG, and so does a
// null factory where the document is tested; the HRESULT of an item's pathed object is returned.
HRESULT KxCollectPathedObjects(const CCalvoraPvtFactory* factory, IUnknown* collection,
                               std::vector<FBxPathedObject>& objects,
                               const KxCollectionReading& reading);

// The pathed objects of a collection's items by IEnumUnknown, each once, in the order first seen.
// E_INVALIDARG for a null collection, one without IEnumUnknown or an item that is no API object;
// the HRESULT of an item's pathed object.
HRESULT KxCollectDistinctPathedObjects(IUnknown* collection, std::vector<FBxPathedObject>& objects);

// The same, where every item must belong to the factory's document (E_FAIL for one that does not).
// A null factory gives E_INVALIDARG.
HRESULT KxCollectPathedObjects(const CCalvoraPvtFactory* factory, IUnknown* collection,
                               std::vector<FBxPathedObject>& objects);

// The same, where an item of another document is E_INVALIDARG; E_FAIL for a factory without a
// document or a database.
HRESULT KxCollectionToPathedObjects(const CCalvoraPvtFactory* factory, IUnknown* collection,
                                    std::vector<FBxPathedObject>& objects);

// By `Count` and `Item`, every item as it stands, repeated ones too, of any document: the HRESULT
// of `Count` and of each `Item`, E_INVALIDARG for a collection that is no ObjectCollection or an
// item that has no way back to the model.
HRESULT KxGetPathedObjectsOfCollection(IUnknown* collection, std::vector<FBxPathedObject>& objects);

// The walk of a definition's faces, edges or bodies by IEnumUnknown: every item, repeated ones
// too, must be an object of the model, a stored one or a modeller entity that exists (E_FAIL for
// one that has no way back to it or stands for nothing), of `kind` when one is given (else
// E_INVALIDARG). A collection that cannot be walked gives E_INVALIDARG.
KxCollectionReading KxModelObjectsReading(const IID* kind = nullptr);

// A copy of a client's collection through its enumerator's clone, queried back for `iid`;
// `refused` for one that has no IEnumUnknown or cannot be cloned, and `unanswered` for a clone
// that does not answer `iid` (kTheQuerysOwnCode: the code that the query gives).
constexpr HRESULT kTheQuerysOwnCode = S_OK;
HRESULT KxCloneCollection(IUnknown* given, REFIID iid, void** copy, HRESULT refused,
                          HRESULT unanswered);

inline HRESULT KxCloneCollection(IUnknown* given, REFIID iid, void** copy, HRESULT refused) {
  return KxCloneCollection(given, iid, copy, refused, refused);
}

template <class Collection>
HRESULT KxCloneCollection(Collection* given, CComPtr<Collection>& copy,
                          HRESULT refused = E_INVALIDARG) {
  copy = nullptr;
  return KxCloneCollection(given, KX_IID_AND_OUT(&copy), refused);
}

template <class Collection>
HRESULT KxCloneCollection(Collection* given, CComPtr<Collection>& copy, HRESULT refused,
                          HRESULT unanswered) {
  copy = nullptr;
  return KxCloneCollection(given, KX_IID_AND_OUT(&copy), refused, unanswered);
}
