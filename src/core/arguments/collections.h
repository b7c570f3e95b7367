#pragma once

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

// E_INVALIDARG for an item that does not stand for a `Kind`.
template <class Kind>
HRESULT KxCollectNodes(IUnknown* collection, std::vector<Kind*>& nodes) {
  return KxForEachItem(collection, [&](IUnknown* item) -> HRESULT {
    Kind* node = nullptr;
    KX_TRY(KxResolveNode(item, node));
    nodes.push_back(node);
    return S_OK;
  });
}

// By `Count` and `Item`. E_INVALIDARG for an item that has no way back to the model.
HRESULT KxGetPathedObjects(ObjectCollection* collection, std::vector<FBxPathedObject>& objects);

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

// Whether two pathed objects name the same thing through the same occurrences.
bool KxIsSamePathedObject(const FBxPathedObject& first, const FBxPathedObject& second);

// Whether the pathed object belongs to the factory's document: through the start of its path, or
// else as its own. False without a factory, a document or a database.
bool KxIsObjectInDocument(const FBxPathedObject& pathed, const CCalvoraPvtFactory* factory);

// The pathed objects of a collection's items by IEnumUnknown, each once, in the order first seen.
// E_INVALIDARG for a null collection, one without IEnumUnknown or an item that is no API object;
// the HRESULT of an item's pathed object.
HRESULT KxCollectDistinctPathedObjects(IUnknown* collection, std::vector<FBxPathedObject>& objects);

// The same, where every item must belong to the factory's document (E_FAIL for one that does not).
// A null factory gives E_INVALIDARG.
HRESULT KxCollectPathedObjects(const CCalvoraPvtFactory* factory, IUnknown* collection,
                               std::vector<FBxPathedObject>& objects);
