#include "core/arguments/collections.h"

#include <algorithm>

#include "apikit/document_support.h"
#include "apikit/typed_enumerations.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/variants.h"
#include "core/factory/private_factory.h"
#include "core/not_yet_available.h"
#include "idl/collections.h"
#include "modelquery/fbx_object.h"

namespace {

template <class Enumeration, class Item>
HRESULT Walk(IUnknown* collection, KxObjectList& items) {
  KX_REQUIRE(collection, E_INVALIDARG);
  const CComQIPtr<Enumeration> enumeration(collection);
  KX_REQUIRE(enumeration, E_FAIL);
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

HRESULT ResolveSketch(IUnknown* item, RSeIDed*& sketch) {
  KX_REQUIRE(KxAnswers(item, kPlanarSketchId), E_INVALIDARG);
  const CComQIPtr<_IKxObjectSupport> support(item);
  KX_REQUIRE(support, E_FAIL);
  KxObjectHandle handle;
  KX_TRY(support->GetObject(&handle));
  sketch = handle.Node();
  return sketch ? S_OK : E_INVALIDARG;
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
  return &first == &second;
}

// Reads the items of the collection one at a time, so that each check sees the item as it stands.
template <class Check>
HRESULT CollectDistinct(IUnknown* collection, std::vector<FBxPathedObject>& objects,
                        Check&& check) {
  KX_REQUIRE(collection, E_INVALIDARG);
  const CComQIPtr<IEnumUnknown> enumeration(collection);
  KX_REQUIRE(enumeration, E_INVALIDARG);
  KX_TRY(enumeration->Reset());
  while (true) {
    CComPtr<IUnknown> item;
    ULONG fetched = 0;
    const HRESULT result = enumeration->Next(1, &item, &fetched);
    if (result != S_OK) {
      return FAILED(result) ? result : S_OK;
    }
    FBxPathedObject pathed;
    KX_TRY(KxGetPathedObject(item, pathed));
    KX_TRY(check(pathed));
    const auto same = [&](const FBxPathedObject& taken) {
      return KxIsSamePathedObject(taken, pathed);
    };
    if (std::ranges::none_of(objects, same)) {
      objects.push_back(std::move(pathed));
    }
  }
}

}  // namespace

HRESULT KxCollectItems(IUnknown* collection, KxObjectList& items) {
  return Walk<IEnumUnknown, IUnknown>(collection, items);
}

HRESULT KxGetPathedObjects(ObjectCollection* collection, std::vector<FBxPathedObject>& objects) {
  KX_REQUIRE(collection, E_INVALIDARG);
  LONG count = 0;
  KX_TRY(collection->get_Count(&count));
  for (LONG done = 0; done < count; ++done) {
    CComPtr<IDispatch> item;
    FBxPathedObject pathed;
    KX_TRY(collection->get_Item(done + 1, &item));
    KX_TRY(KxGetPathedObject(item, pathed));
    objects.push_back(std::move(pathed));
  }
  return S_OK;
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
  for (IUnknown* item : items) {
    RSeIDed* sketch = nullptr;
    KX_TRY(ResolveSketch(item, sketch));
    sketches.push_back(sketch);
  }
  return S_OK;
}

HRESULT KxReadOptionalBends(const VARIANT& value, std::vector<KxObjectHandle>&, bool& notGiven) {
  KxObjectList items;
  KX_TRY(KxReadOptionalItems(value, items));
  notGiven = items.empty();
  for (IUnknown* item : items) {
    KX_REQUIRE(KxAnswers(item, kBendId), E_INVALIDARG);
  }
  return notGiven ? S_OK : KxNotYetAvailable("sheet metal");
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

HRESULT KxCollectDistinctPathedObjects(IUnknown* collection,
                                       std::vector<FBxPathedObject>& objects) {
  return CollectDistinct(collection, objects, [](const FBxPathedObject&) { return S_OK; });
}

HRESULT KxCollectPathedObjects(const CCalvoraPvtFactory* factory, IUnknown* collection,
                               std::vector<FBxPathedObject>& objects) {
  KX_REQUIRE(factory, E_INVALIDARG);
  return CollectDistinct(collection, objects, [&](const FBxPathedObject& pathed) {
    return KxIsObjectInDocument(pathed, factory) ? S_OK : E_FAIL;
  });
}
