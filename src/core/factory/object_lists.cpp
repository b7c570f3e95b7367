#include "apikit/object_collection.h"
#include "core/factory/private_factory.h"
#include "objpaths/pathed_object.h"

namespace {

// A collection of what `wrap` makes of each source; the first failure ends it.
template <class Source, class Wrap>
HRESULT MakeCollectionOf(const std::vector<Source>& sources, Wrap wrap, REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  return KxCatchAllocation([&] {
    KxObjectList objects;
    for (const Source& source : sources)
      KX_TRY(wrap(source, &objects.emplace_back()));
    return KxCreateAs<CKxObjectCollection>(iid, result, std::move(objects));
  });
}

}  // namespace

HRESULT CCalvoraPvtFactory::MakeObjectCollection(const std::vector<CComPtr<IUnknown>>& objects,
                                                 REFIID iid, void** result) {
  return KxCreateAs<CKxObjectCollection>(iid, result, objects);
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
    return GetObjectFromRefInContext(object.GetTarget(), context, KX_IID_AND_OUT(item));
  };
  return MakeCollectionOf(objects, wrap, iid, result);
}
