#include "apikit/gone.h"
#include "apikit/object_collection.h"
#include "core/enumerators/objects_enumerator.h"
#include "core/factory/private_factory.h"
#include "objpaths/pathed_object.h"

namespace {

// The interface that is asked for chooses between a fixed list and one that clients may change.
HRESULT MakeListOf(KxObjectList objects, REFIID iid, void** result) {
  return iid == IidOf<ObjectsEnumerator>()
             ? KxCreateAs<CKxObjectsEnumerator>(iid, result, std::move(objects))
             : KxCreateAs<CKxObjectCollection>(iid, result, std::move(objects));
}

// A collection of what `wrap` makes of each source; the first failure ends it.
template <class Source, class Wrap>
HRESULT MakeCollectionOf(const std::vector<Source>& sources, Wrap wrap, REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  return KxCatchAllocation([&] {
    KxObjectList objects;
    for (const Source& source : sources)
      KX_TRY(wrap(source, &objects.emplace_back()));
    return MakeListOf(std::move(objects), iid, result);
  });
}

}  // namespace

HRESULT CCalvoraPvtFactory::MakeObjectCollection(const std::vector<CComPtr<IUnknown>>& objects,
                                                 REFIID iid, void** result) {
  return MakeListOf(objects, iid, result);
}

HRESULT CCalvoraPvtFactory::MakeCollectionFromPathedObjects(
    const std::vector<FBxPathedObject>& objects, REFIID iid, void** result) {
  const auto wrap = [this](const FBxPathedObject& object, IUnknown** item) {
    return GetObjectFromPathedObject(object, KX_IID_AND_OUT(item));
  };
  return MakeCollectionOf(objects, wrap, iid, result);
}

HRESULT CCalvoraPvtFactory::MakeCollectionFromRefs(const std::vector<RSeFatTransactedRef>& objects,
                                                   IKxComponentOccurrence* context, REFIID iid,
                                                   void** result) {
  const auto wrap = [this, context](const RSeFatTransactedRef& object, IUnknown** item) {
    // What a reference stood for went with an undo, a deletion or its document.
    RSeIDed* target = object.GetTarget();
    KX_REQUIRE(target && !target->IsDeleted(), KxFailReferenceGoneOf(object));
    return GetObjectFromRefInContext(target, context, KX_IID_AND_OUT(item));
  };
  return MakeCollectionOf(objects, wrap, iid, result);
}
