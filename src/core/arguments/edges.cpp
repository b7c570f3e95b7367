#include "core/arguments/edges.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "core/arguments/collections.h"
#include "idl/collections.h"
#include "modelquery/fbx_object.h"

namespace {

// `enclosing` holds the identities of the collections that are being read.
HRESULT Flatten(IUnknown* collection, KxObjectList& enclosing,
                std::vector<FBxPathedObject>& items) {
  const CComQIPtr<IUnknown> identity(collection);
  KX_REQUIRE(std::ranges::count(enclosing, identity.p, &CComPtr<IUnknown>::p) == 0, E_INVALIDARG);
  enclosing.push_back(identity);
  KX_TRY(KxForEachItem(collection, [&](IUnknown* item) {
    return KxAnswersAny<EdgeCollection>(item) ? Flatten(item, enclosing, items)
                                              : KxRequirePathedObject(item, items.emplace_back());
  }));
  enclosing.pop_back();
  return S_OK;
}

HRESULT ReadItems(IUnknown* collection, std::vector<FBxPathedObject>& items) {
  KxObjectList enclosing;
  return Flatten(collection, enclosing, items);
}

MIxENTITY EntityOf(const FBxPathedObject& object) {
  const auto* modelerObject = object.As<MIxFBxObject>();
  return modelerObject ? modelerObject->Entity() : MIxENTITY();
}

MIxENTITY KeyOf(const MIxEDGE& edge) {
  return edge;
}

auto KeyOf(const FBxPathedObject& object) {
  const FBxPath& path = object.Path();
  return std::tuple(EntityOf(object), object.StoredObject(), path.Start(),
                    path.PassiveOccurrencePath());
}

template <class Item>
void AppendDistinct(const std::vector<Item>& items, std::vector<Item>& target) {
  std::set<decltype(KeyOf(target.front()))> known;
  for (const Item& item : target) {
    known.insert(KeyOf(item));
  }
  for (const Item& item : items) {
    if (known.insert(KeyOf(item)).second) {
      target.push_back(item);
    }
  }
}

}  // namespace

HRESULT KxCollectEdgeEntities(IUnknown* collection, std::vector<MIxEDGE>& edges) {
  std::vector<FBxPathedObject> items;
  std::vector<MIxEDGE> found;
  KX_TRY(ReadItems(collection, items));
  KX_TRY(KxGetMIxEdges(items, found));
  AppendDistinct(found, edges);
  return S_OK;
}

HRESULT KxCollectEdgePathedObjects(IUnknown* collection, std::vector<FBxPathedObject>& edges,
                                   bool& allOnOnePath) {
  allOnOnePath = true;
  std::vector<FBxPathedObject> items;
  KX_TRY(ReadItems(collection, items));
  allOnOnePath = std::ranges::all_of(
      items, [&](const FBxPathedObject& item) { return item.Path() == items.front().Path(); });
  AppendDistinct(items, edges);
  return S_OK;
}

void KxMakeEdgePathedObjects(const std::vector<MIxEDGE>& edges, const FBxPath& path,
                             std::vector<FBxPathedObject>& objects) {
  for (const MIxEDGE& edge : edges) {
    objects.emplace_back(MIxFBxObject(edge), path);
  }
}

HRESULT KxGetMIxEdges(const std::vector<FBxPathedObject>& objects, std::vector<MIxEDGE>& edges) {
  for (const FBxPathedObject& object : objects) {
    const MIxEDGE edge(EntityOf(object));
    KX_REQUIRE(edge, E_FAIL);
    edges.push_back(edge);
  }
  return S_OK;
}
