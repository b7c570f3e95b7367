#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/cache.h"
#include "core/child.h"
#include "core/collection.h"
#include "core/ref_context_key.h"
#include "objstore/ref.h"
#include "paramcore/constraint.h"

class CCalvoraPvtFactory;
class RDxFragment;

// The fragment that holds the document's 3D annotations and GD&T records; S_OK with null for a
// document that has none. E_FAIL without factory; the root fragment's failure is passed on.
HRESULT KxGetAnnotationView(CCalvoraPvtFactory* factory, RDxFragment*& view);

// Appends the constraints of the view that `keep` takes and that the API may hand out
// (KxIsHiddenFromApi), in the view's order. None without view.
HRESULT KxWalkAnnotationView(CCalvoraPvtFactory* factory,
                             const std::function<bool(const RDxConstraint&)>& keep,
                             std::vector<RDxConstraint*>& nodes);

// The same for the nodes of one kind, which `keep` then takes or leaves.
template <class Kind, class Keep>
HRESULT KxCollectGdtNodes(CCalvoraPvtFactory* factory, std::vector<Kind*>& nodes, Keep&& keep) {
  std::vector<RDxConstraint*> found;
  KX_TRY(KxWalkAnnotationView(
      factory,
      [&](const RDxConstraint& node) {
        const auto* kind = KxMetaCast<Kind>(&node);
        return kind && keep(*kind);
      },
      found));
  for (RDxConstraint* node : found) {
    nodes.push_back(static_cast<Kind*>(node));
  }
  return S_OK;
}

// The label of the browser line that shows the node; empty for none.
std::wstring KxGdtBrowserLabel(const RDxConstraint& node);

// A collection of the GD&T objects of one kind (`Node`, made `Object`), such as the datums: it
// lists the view's nodes of the kind that `IsItem` takes, finds them by name (the browser label
// first, then the own name), and keeps the one object of each node in each context while clients
// hold it. `Object` is constructed from (collection, node, occurrence); `Automation` is the
// collection's KxAutomation, whose owner gives the factory.
//
// A child that the collection's objects make for a client and forget when it lets go (a live
// collection of a definition) is a KxChild<Class, KxKeep::kWhileInUse>.
template <class Automation, class ItemInterface, class NodeKind, class Object>
class KxGdtCollection : public KxCollection<Automation, ItemInterface, NodeKind*> {
  using Base = KxCollection<Automation, ItemInterface, NodeKind*>;

 public:
  using Node = NodeKind;
  using Base::Base;

  // The object of the node in the context: the one that clients hold, or else a new one.
  // E_INVALIDARG for no node or one of another kind.
  HRESULT GetOrCreateObject(RSeIDed* node, IKxComponentOccurrence* occurrence,
                            CComPtr<Object>& object) {
    object.Release();
    auto* kind = KxMetaCast<Node>(node);
    KX_REQUIRE(kind, E_INVALIDARG);
    const KxRefContextKey key{RSeFatTransactedRef(kind), occurrence};
    object = objects_.template GetOrCreate<Object>(key, *this, kind, occurrence);
    return object ? S_OK : E_OUTOFMEMORY;
  }

  // The same, handed out as `iid`.
  HRESULT GetObjectAs(RSeIDed* node, IKxComponentOccurrence* occurrence, REFIID iid,
                      void** result) {
    KX_CLEAR_OUT(result);
    CComPtr<Object> object;
    KX_TRY(GetOrCreateObject(node, occurrence, object));
    return object->QueryInterface(iid, result);
  }

  // The nodes that the collection lists, in the view's order.
  HRESULT CollectNodes(std::vector<Node*>& nodes) {
    nodes.clear();
    return KxCollectGdtNodes<Node>(this->Factory(), nodes,
                                   [this](const Node& node) { return IsItem(node); });
  }

  HRESULT get_ApplicationDispatch(IDispatch** result) { return KxGetApplication(result); }

 protected:
  // Whether a node of the kind is listed; every one by default.
  virtual bool IsItem(const Node&) const { return true; }

  HRESULT ListItems(typename Base::Entries& nodes) override { return CollectNodes(nodes); }

  HRESULT WrapItem(Node* const& node, ItemInterface** result) override {
    return GetObjectAs(node, nullptr, KX_IID_AND_OUT(result));
  }

  KxItemNames NamesOf(Node* const& node) override {
    return {KxGdtBrowserLabel(*node), node->GetName()};
  }

 private:
  KxCache<KxRefContextKey, Object> objects_;
};
