#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "objstore/map.h"
#include "objstore/object_list.h"
#include "paramcore/node.h"
#include "platform/export.h"

class RDxStopNode;

using RDxNodeFilter = std::function<bool(const RDxNode&)>;

// The nodes of one component, or of one feature that has nodes of its own, with their browser.
class KX_HOST_API RDxFragment : public RSeIDed {
  RSE_OBJECT(RDxFragment, RSeIDed);

  explicit RDxFragment(RDxObject* container, RDxFragment* parent = nullptr);

  RDxObject* GetContainer() const { return container_; }
  RDxFragment* GetParentFragment() const { return parent_; }

  // These need an open transaction, whose commit computes the node.
  template <class T, class... Arguments>
  T* Create(Arguments&&... arguments) {
    auto owned = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    T* node = owned.get();
    Adopt(std::move(owned));
    return node;
  }

  template <class T, class... Arguments>
  T* CreateHelper(Arguments&&... arguments) {
    T* node = Create<T>(std::forward<Arguments>(arguments)...);
    node->SetHelper(true);
    return node;
  }

  // Deletes the nodes, the dependents that go with them and the helpers that nobody needs any
  // more, as one transaction. E_FAIL when a node that would remain refuses.
  static HRESULT DeleteNodes(const RDxNodes& nodes);

  // In order of creation; `GetNodes().Items<RDxPlane>()` lists one kind.
  const RSeObjectList<RDxNode>& GetNodes() const { return nodes_; }
  // What `GetNodes().Items<T>()` lists, found without walking the nodes of other classes: for a
  // kind that a part has few of, among many nodes, on a path that runs on every change.
  template <class T>
  std::vector<T*> GetNodesOfKind() const {
    std::vector<T*> found;
    for (RDxNode* node : NodesOfKind(RSeMetaOf<T>())) {
      found.push_back(static_cast<T*>(node));
    }
    return found;
  }
  // All the nodes of a class that none derives from, as `GetNodesOfKind<T>` lists them: the list
  // itself, whose `Reshapes` tell whether it only grew since. Null while it never had any.
  template <class T>
  requires std::is_final_v<T>
  const RSeObjectList<RDxNode>* GetListOfClass() const {
    const auto found = nodesByClass_.find(&RSeMetaOf<T>());
    return found == nodesByClass_.end() ? nullptr : found->second.get();
  }
  // The same for a kind named by its meta type, with the kinds derived from it.
  std::vector<RDxNode*> GetNodesOfKind(const RSeMetaType& kind) const { return NodesOfKind(kind); }
  RDxNode* GetNode(RDxNodeId id) const;
  // Those of `GetNodes` whose browser label is `label`, in any case, shown in the browser or not.
  std::vector<RDxNode*> GetNodesLabeled(std::wstring_view label) const;

  // Keeps a node out of `GetNodes`; `GetNode` still finds it.
  void Unlist(RDxNode& node);

  // "Sketch1", then "Sketch2", for the stem "Sketch".
  std::wstring NextName(const std::wstring& stem);

  RDxStopNode* GetStopNode() const { return stopNode_; }
  BKxEntry& RootEntry() const { return *rootEntry_; }
  BKxEntry& StopEntry() const;

  static RDxNodes GetImmediateDependencies(const RDxNode& node, const RDxNodeFilter& filter = {});
  static RDxNodes GetImmediateDependents(const RDxNode& node, const RDxNodeFilter& filter = {});

  // Direct and indirect ones, the nearest first.
  static RDxNodes GetAllDependencies(const RDxNode& node);
  static RDxNodes GetAllDependents(const RDxNode& node);

  // Whether `node` depends on `predecessor`, directly or not.
  static bool IsNodePredecessor(const RDxNode& predecessor, const RDxNode& node);

  // Puts each node after those that it depends on, and otherwise in order of creation.
  static HRESULT SortNodesComputeOrder(RDxNodes& nodes);

  // The first `T`, or every `T`, among the immediate dependencies or dependents.
  template <class T>
  static T* GetImmediateKindOfPredecessor(const RDxNode& node) {
    return FirstOfKind<T>(node.Dependencies());
  }
  template <class T>
  static T* GetImmediateKindOfSuccessor(const RDxNode& node) {
    return FirstOfKind<T>(node.Dependents());
  }
  template <class T>
  static std::vector<T*> GetImmediateKindOfPredecessors(const RDxNode& node) {
    std::vector<T*> found;
    for (RDxNode* input : GetImmediateDependencies(node, IsKind<T>)) {
      found.push_back(static_cast<T*>(input));
    }
    return found;
  }
  template <class T>
  static std::vector<T*> GetImmediateKindOfSuccessors(const RDxNode& node) {
    return node.Dependents().Items<T>();
  }

  // The nearest `T` at any distance.
  template <class T>
  static T* GetFirstTypePredecessor(const RDxNode& node) {
    return static_cast<T*>(FindPredecessor(node, IsKind<T>));
  }
  template <class T>
  static T* GetFirstTypeSuccessor(const RDxNode& node) {
    return static_cast<T*>(FindSuccessor(node, IsKind<T>));
  }
  static RDxNode* FindPredecessor(const RDxNode& node, const RDxNodeFilter& filter);
  static RDxNode* FindSuccessor(const RDxNode& node, const RDxNodeFilter& filter);

  template <class T>
  static bool IsKind(const RDxNode& node) {
    return KxIsA<T>(&node);
  }

 private:
  template <class T, class Nodes>
  static T* FirstOfKind(const Nodes& nodes) {
    for (RDxNode* node : nodes) {
      if (T* found = KxMetaCast<T>(node)) {
        return found;
      }
    }
    return nullptr;
  }

  friend class RDxNode;

  void OnCreated() override;
  void Adopt(std::unique_ptr<RDxNode> owned);
  void Label(RDxNode& node, const std::wstring& label, bool listed);
  void Relabel(RDxNode& node, const std::wstring& before);
  std::vector<RDxNode*> NodesOfKind(const RSeMetaType& kind) const;

  RDxObject* const container_;
  RDxFragment* const parent_;
  BKxEntry* rootEntry_ = nullptr;
  RDxStopNode* stopNode_ = nullptr;
  RSeObjectList<RDxNode> nodes_{this};
  // The same nodes by their own class. An empty list is as good as none, so only the lists
  // journal their changes.
  std::unordered_map<const RSeMetaType*, std::unique_ptr<RSeObjectList<RDxNode>>> nodesByClass_;
  RSeMap<std::wstring, int> namesIssued_{this};
  // The same nodes but those without a label, by their browser label with its case folded and
  // their id, so that a name is checked against the others without walking them all.
  RSeMap<std::pair<std::wstring, RSeObjID>, RDxNode*> nodesByLabel_{this};
};
