#include "core/arguments/collections.h"

#include <algorithm>

#include "apikit/argument_refusal.h"
#include "apikit/document_support.h"
#include "apikit/gone.h"
#include "apikit/typed_enumerations.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/variants.h"
#include "core/explained_refusal.h"
#include "core/factory/private_factory.h"
#include "features/sheetmetal/bend/bend.h"
#include "idl/collections.h"
#include "modelquery/fbx_object.h"
#include "objstore/handle.h"

namespace {

// Which item of a client's collection a refusal is about.
std::wstring ItemAt(std::size_t position) {
  return L"its item " + std::to_wstring(position);
}

HRESULT RefuseItemAt(HRESULT failure, KxArgumentFault fault, std::size_t position) {
  return KxRefuseArgument(failure, {}, fault, ItemAt(position));
}

HRESULT RefuseCollection(HRESULT failure, KxArgumentFault fault) {
  return KxRefuseArgument(
      failure, {}, fault,
      fault == KxArgumentFault::kWrongKind ? L"not a collection that can be walked" : L"");
}

template <class Enumeration, class Item>
HRESULT Walk(IUnknown* collection, KxObjectList& items) {
  KX_REQUIRE(collection, RefuseCollection(E_INVALIDARG, KxArgumentFault::kNotGiven));
  const CComQIPtr<Enumeration> enumeration(collection);
  KX_REQUIRE(enumeration, RefuseCollection(E_FAIL, KxArgumentFault::kWrongKind));
  KX_TRY(enumeration->Reset());
  while (true) {
    CComPtr<Item> item;
    ULONG fetched = 0;
    const HRESULT result = enumeration->Next(1, &item, &fetched);
    if (result != S_OK) {
      return FAILED(result) ? result : S_OK;
    }
    items.push_back(item);
  }
}

HRESULT ResolveSketch(IUnknown* item, std::size_t position, RSeIDed*& sketch) {
  KX_REQUIRE(KxAnswers(item, kPlanarSketchId),
             RefuseItemAt(E_INVALIDARG, KxArgumentFault::kWrongKind, position));
  const CComQIPtr<_IKxObjectSupport> support(item);
  KX_REQUIRE(support, E_FAIL);
  KxObjectHandle handle;
  KX_TRY(support->GetObject(&handle));
  sketch = handle.Node();
  return sketch ? S_OK : RefuseItemAt(E_INVALIDARG, KxArgumentFault::kGone, position);
}

bool IsSameObject(const FBxObject& first, const FBxObject& second) {
  if (first.MajorType() != second.MajorType() || first.Type() != second.Type()) {
    return false;
  }
  if (first.RDxObj()) {
    return first.RDxObj()->ObjectRef() == second.RDxObj()->ObjectRef() &&
           first.RDxObj()->GetClientID() == second.RDxObj()->GetClientID();
  }
  if (first.MIxObj()) {
    return first.MIxObj()->Entity() == second.MIxObj()->Entity();
  }
  if (first.FBxIntIDObj()) {
    return first.Database() == second.Database() &&
           first.FBxIntIDObj()->ID() == second.FBxIntIDObj()->ID();
  }
  if (first.FBxIDedObj()) {
    return first.FBxIDedObj()->IDedObjectRef() == second.FBxIDedObj()->IDedObjectRef();
  }
  // A text id names its object as it was given, letter case included.
  if (first.FBxStrIDObj()) {
    return first.Database() == second.Database() &&
           first.FBxStrIDObj()->ID() == second.FBxStrIDObj()->ID();
  }
  return &first == &second;
}

// Whether a stored object, or a modeller entity that exists now, is behind the pathed object.
bool StandsForSomething(const FBxPathedObject& pathed) {
  if (pathed.StoredObject()) {
    return true;
  }
  const MIxFBxObject* entity = pathed.IsNull() ? nullptr : pathed.Object()->MIxObj();
  return entity && entity->Entity();
}

// The items of the collection in order, by IEnumUnknown or by index. Each is read one at a time,
// so that the checks of the caller see the item as it stands.
template <class Visit>
HRESULT WalkItems(IUnknown* collection, const KxCollectionReading& reading, Visit&& visit) {
  KX_REQUIRE(collection, RefuseCollection(E_INVALIDARG, KxArgumentFault::kNotGiven));
  if (reading.byIndex) {
    const CComQIPtr<ObjectCollection> indexed(collection);
    KX_REQUIRE(indexed, RefuseCollection(reading.notWalkable, KxArgumentFault::kWrongKind));
    LONG count = 0;
    KX_TRY(indexed->get_Count(&count));
    for (LONG done = 0; done < count; ++done) {
      CComPtr<IDispatch> item;
      KX_TRY(indexed->get_Item(done + 1, &item));
      KX_TRY(visit(item.p));
    }
    return S_OK;
  }
  const CComQIPtr<IEnumUnknown> enumeration(collection);
  KX_REQUIRE(enumeration, RefuseCollection(reading.notWalkable, KxArgumentFault::kWrongKind));
  KX_TRY(enumeration->Reset());
  while (true) {
    CComPtr<IUnknown> item;
    ULONG fetched = 0;
    const HRESULT result = enumeration->Next(1, &item, &fetched);
    if (result != S_OK) {
      return FAILED(result) ? result : S_OK;
    }
    KX_TRY(visit(item.p));
  }
}

}  // namespace

HRESULT KxRefuseItem(HRESULT failure, IUnknown* item, std::size_t position) {
  return KxRefuseMissingNode(failure, item, {}, ItemAt(position));
}

HRESULT KxCollectItems(IUnknown* collection, KxObjectList& items) {
  return Walk<IEnumUnknown, IUnknown>(collection, items);
}

HRESULT KxCollectEnumeratedObjects(IUnknown* faces, std::vector<KxObjectHandle>& objects) {
  KxObjectList items;
  KX_TRY(Walk<IKxEnumFaces, IKxFace>(faces, items));
  for (IUnknown* item : items) {
    KxObjectHandle handle = KxGetObjectHandle(item);
    KX_REQUIRE(handle, E_FAIL);
    objects.push_back(std::move(handle));
  }
  return S_OK;
}

HRESULT KxReadOptionalItems(const VARIANT& value, KxObjectList& items) {
  if (KxIsMissing(value)) {
    return S_OK;
  }
  CComPtr<ObjectCollection> collection;
  LONG count = 0;
  KX_TRY(KxReadRequired(value, collection));
  KX_TRY(collection->get_Count(&count));
  return count == 0 ? S_OK : KxCollectItems(collection, items);
}

HRESULT KxReadOptionalSketches(const VARIANT& value, std::vector<RSeIDed*>& sketches) {
  KxObjectList items;
  KX_TRY(KxReadOptionalItems(value, items));
  for (std::size_t position = 0; position < items.size(); ++position) {
    RSeIDed* sketch = nullptr;
    KX_TRY(ResolveSketch(items[position], position + 1, sketch));
    sketches.push_back(sketch);
  }
  return S_OK;
}

HRESULT KxReadOptionalBends(const VARIANT& value, std::vector<KxObjectHandle>& faces,
                            bool& notGiven) {
  KxObjectList items;
  KX_TRY(KxReadOptionalItems(value, items));
  notGiven = items.empty();
  for (std::size_t position = 0; position < items.size(); ++position) {
    IUnknown* item = items[position];
    // Only this library's bends know their faces.
    const auto* bend =
        KxAnswers(item, kBendId) ? dynamic_cast<const CKxBend*>(KxObject::From(item)) : nullptr;
    KX_REQUIRE(bend, RefuseItemAt(E_INVALIDARG, KxArgumentFault::kWrongKind, position + 1));
    KX_TRY(bend->CollectFaces(faces));
  }
  return S_OK;
}

bool KxIsInputInDocument(IUnknown* collection, _IKxTarvelonDocumentSupport* document) {
  RSeDatabase* database = nullptr;
  KxObjectList items;
  if (!document || FAILED(document->GetDatabase(&database)) ||
      FAILED(KxCollectItems(collection, items))) {
    return false;
  }
  for (IUnknown* item : items) {
    FBxPathedObject pathed;
    if (FAILED(KxGetPathedObject(item, pathed))) {
      return false;
    }
    if (KxIsPathedObjectIn(pathed, database)) {
      return true;
    }
  }
  return false;
}

HRESULT KxRequireInputInDocument(IUnknown* collection, _IKxTarvelonDocumentSupport* document,
                                 std::wstring_view argument, HRESULT failure) {
  if (KxIsInputInDocument(collection, document)) {
    return S_OK;
  }
  KX_REQUIRE(collection, KxRefuseArgument(failure, argument, KxArgumentFault::kNotGiven));
  RSeDatabase* database = nullptr;
  KX_REQUIRE(document && SUCCEEDED(document->GetDatabase(&database)), KxFailClosed(failure));
  KxObjectList items;
  KX_TRY(KxExplainRefusal(KxRecode(KxCollectItems(collection, items), failure), argument,
                          KxArgumentFault::kWrongKind));
  KX_REQUIRE(!items.empty(), KxRefuseArgument(failure, argument, KxArgumentFault::kEmpty));
  for (IUnknown* item : items) {
    FBxPathedObject pathed;
    KX_TRY(KxExplainRefusal(KxRecode(KxGetPathedObject(item, pathed), failure), argument,
                            KxArgumentFault::kGone));
  }
  return KxRefuseArgument(failure, argument, KxArgumentFault::kOtherDocument);
}

bool KxIsSamePathedObject(const FBxPathedObject& first, const FBxPathedObject& second) {
  if (first.IsNull() || second.IsNull()) {
    return first.IsNull() && second.IsNull() && first.Path() == second.Path();
  }
  return first.Path() == second.Path() && IsSameObject(*first.Object(), *second.Object());
}

bool KxIsObjectInDocument(const FBxPathedObject& pathed, const CCalvoraPvtFactory* factory) {
  RSeDatabase* database = nullptr;
  if (!factory || !factory->DocumentSupport() || FAILED(factory->GetDatabase(database))) {
    return false;
  }
  return KxIsPathedObjectIn(pathed, database);
}

HRESULT KxCollectPathedObjects(const CCalvoraPvtFactory* factory, IUnknown* collection,
                               std::vector<FBxPathedObject>& objects,
                               const KxCollectionReading& reading) {
  RSeDatabase* database = nullptr;
  if (reading.inDocument) {
    KX_REQUIRE(factory, E_INVALIDARG);
    KX_REQUIRE(SUCCEEDED(factory->GetDatabase(database)) && database, E_FAIL);
  }
  std::size_t position = 0;
  return WalkItems(collection, reading, [&](IUnknown* item) -> HRESULT {
    ++position;
    const CComQIPtr<_IKxObjectSupport> support(item);
    KX_REQUIRE(support, RefuseItemAt(reading.notApiObject, KxArgumentFault::kWrongKind, position));
    KX_REQUIRE(!reading.kind || KxAnswers(item, *reading.kind),
               RefuseItemAt(reading.notOfKind, KxArgumentFault::kWrongKind, position));
    FBxPathedObject pathed;
    const HRESULT found = support->GetPathedObject(&pathed);
    // An item that stands for what is deleted says so of the argument, not of the member's
    // object; one of a closed document says that it is closed.
    KX_REQUIRE(found != E_FAIL || RSeMissingIsClosed(),
               RefuseItemAt(found, KxArgumentFault::kGone, position));
    KX_TRY(found);
    KX_REQUIRE(!reading.needsObject || StandsForSomething(pathed),
               RefuseItemAt(reading.standsForNothing, KxArgumentFault::kGone, position));
    KX_REQUIRE(!reading.inDocument || KxIsPathedObjectIn(pathed, database),
               RefuseItemAt(reading.outsideDocument, KxArgumentFault::kOtherDocument, position));
    const auto same = [&](const FBxPathedObject& taken) {
      return KxIsSamePathedObject(taken, pathed);
    };
    if (!reading.skipRepeated || std::ranges::none_of(objects, same)) {
      objects.push_back(std::move(pathed));
    }
    return S_OK;
  });
}

HRESULT KxCollectDistinctPathedObjects(IUnknown* collection,
                                       std::vector<FBxPathedObject>& objects) {
  KxCollectionReading reading;
  reading.inDocument = false;
  return KxCollectPathedObjects(nullptr, collection, objects, reading);
}

HRESULT KxCollectPathedObjects(const CCalvoraPvtFactory* factory, IUnknown* collection,
                               std::vector<FBxPathedObject>& objects) {
  return KxCollectPathedObjects(factory, collection, objects, KxCollectionReading());
}

HRESULT KxCollectionToPathedObjects(const CCalvoraPvtFactory* factory, IUnknown* collection,
                                    std::vector<FBxPathedObject>& objects) {
  KxCollectionReading reading;
  reading.outsideDocument = E_INVALIDARG;
  return KxCollectPathedObjects(factory, collection, objects, reading);
}

HRESULT KxGetPathedObjectsOfCollection(IUnknown* collection,
                                       std::vector<FBxPathedObject>& objects) {
  KxCollectionReading reading;
  reading.byIndex = true;
  reading.inDocument = false;
  reading.skipRepeated = false;
  return KxCollectPathedObjects(nullptr, collection, objects, reading);
}

KxCollectionReading KxModelObjectsReading(const IID* kind) {
  KxCollectionReading reading;
  reading.notApiObject = E_FAIL;
  reading.kind = kind;
  reading.needsObject = true;
  reading.inDocument = false;
  reading.skipRepeated = false;
  return reading;
}

HRESULT KxCloneCollection(IUnknown* given, REFIID iid, void** copy, HRESULT refused,
                          HRESULT unanswered) {
  KX_REQUIRE(copy, E_INVALIDARG);
  *copy = nullptr;
  const CComQIPtr<IEnumUnknown> enumeration(given);
  KX_REQUIRE(enumeration, refused);
  // A copy that could not be made for want of memory is no fault of the collection.
  CComPtr<IEnumUnknown> cloned;
  const HRESULT clone = enumeration->Clone(&cloned);
  KX_REQUIRE(clone != E_OUTOFMEMORY, E_OUTOFMEMORY);
  KX_REQUIRE(SUCCEEDED(clone) && cloned, refused);
  const HRESULT queried = cloned->QueryInterface(iid, copy);
  KX_REQUIRE(queried != E_OUTOFMEMORY, E_OUTOFMEMORY);
  if (SUCCEEDED(queried))
    return S_OK;
  return unanswered == kTheQuerysOwnCode ? queried : unanswered;
}
