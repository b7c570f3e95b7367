#include "core/arguments/edges.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "apikit/call_boundary.h"
#include "core/arguments/collections.h"
#include "idl/collections.h"
#include "modelquery/fbx_object.h"

namespace {

// Reads nested edge collections into one list.
class EdgeFlattener {
 public:
  explicit EdgeFlattener(std::vector<FBxPathedObject>& items) : items_(items) {}

  HRESULT Read(IUnknown* collection, int depth = 0) {
    KX_REQUIRE(depth < kDeepestNesting,
               KxFailBecauseOfArgument(E_INVALIDARG, L" holds collections nested too deep"));
    const CComQIPtr<IUnknown> identity(collection);
    const auto [visit, isNew] = visits_.try_emplace(identity.p, Visit{identity});
    // A second reading would add no edge, and a collection within itself has no end.
    if (!isNew) {
      return visit->second.finished
                 ? S_OK
                 : KxFailBecauseOfArgument(E_INVALIDARG, L" holds a collection within itself");
    }

    KX_TRY(KxForEachItem(collection, [&](IUnknown* item) {
      return KxAnswersAny<EdgeCollection>(item)
                 ? Read(item, depth + 1)
                 : KxRequirePathedObject(item, items_.emplace_back());
    }));
    visit->second.finished = true;
    return S_OK;
  }

 private:
  // Far more than any client means, and far less than the stack holds.
  static constexpr int kDeepestNesting = 100;

  struct Visit {
    CComPtr<IUnknown> collection;
    bool finished = false;
  };

  std::vector<FBxPathedObject>& items_;
  std::map<IUnknown*, Visit> visits_;
};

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
  KX_TRY(EdgeFlattener(items).Read(collection));
  KX_TRY(KxGetMIxEdges(items, found));
  AppendDistinct(found, edges);
  return S_OK;
}

HRESULT KxCollectEdgePathedObjects(IUnknown* collection, std::vector<FBxPathedObject>& edges,
                                   bool& allOnOnePath) {
  allOnOnePath = true;
  std::vector<FBxPathedObject> items;
  KX_TRY(EdgeFlattener(items).Read(collection));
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
    // The path says where an edge is seen; the edge is its body's own, where the body has it
    // (an edge that only an assembly's cut makes stays the one seen there).
    const MIxENTITY seen = EntityOf(object);
    const MIxENTITY own = seen ? seen.InOccurrence(nullptr) : MIxENTITY();
    const MIxEDGE edge(own ? own : seen);
    KX_REQUIRE(edge, E_FAIL);
    edges.push_back(edge);
  }
  return S_OK;
}
