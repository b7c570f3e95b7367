#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "annomodel/annotations.h"
#include "annotations/core/definitions/definition_bases.h"
#include "core/automation.h"
#include "core/cache.h"
#include "core/node_object.h"
#include "geomlib/point.h"
#include "idl/annotations/leaders.h"
#include "objstore/ref.h"

class CKxModelLeaderNode;
class CKxTransientModelLeader;
class CKxTransientModelLeaderNode;
class IKxAnnotationService;

// The leader of a made note or symbol: its first leader tree, read afresh on every call, and
// edited through the annotation service. Its node objects are cached while clients hold them.
class CKxModelLeader final : public KxAutomation<KxNodeObject, ModelLeader> {
 public:
  explicit CKxModelLeader(CKxModelAnnotationDefinitionBase& owner);

  LONG TypeCode() const override { return kModelLeaderObject; }

  HRESULT GetObject(KxObjectHandle* result) override;
  HRESULT GetPathedObject(FBxPathedObject* result) override;

  HRESULT get_Parent(IDispatch** result) override;
  HRESULT get_CompanionObject(Companion** result) override { return GetCompanion(result); }
  HRESULT get_HasLeader(VARIANT_BOOL* hasLeader) override;
  HRESULT get_RootNode(ModelLeaderNode** result) override;
  HRESULT get_TerminalNodes(ModelLeaderNodesEnumerator** result) override;
  HRESULT get_AllNodes(ModelLeaderNodesEnumerator** result) override;
  HRESULT SetLeaderPoints(ObjectCollection* points) override;
  HRESULT get_ArrowheadType(LONG* type) override;
  HRESULT put_ArrowheadType(LONG type) override;

  // Null while the annotation or its leader is gone, or it has no leader.
  DUxLeaderNodeTree* GetInternalLeaderTree() const;
  DUx3DSymbol* GetSymbol() const { return NodeAs<DUx3DSymbol>(); }
  HRESULT GetAnnotationService(IKxAnnotationService*& service);

  // The one object of the node; E_FAIL for a node of no leader of this symbol.
  HRESULT GetOrCreateNodeObject(DUxLeaderNode* node, CComPtr<CKxModelLeaderNode>& object);
  // The node's children, or the terminal or all nodes of the tree for a null node.
  enum class NodeList { kChildren, kTerminal, kAll };
  HRESULT CollectNodes(NodeList kind, DUxLeaderNode* node, ModelLeaderNodesEnumerator** result);

  // The arrowhead, and the nodes with their positions and parents, into a leader in memory that
  // has no nodes; what they end on is the definition's to copy.
  HRESULT CopyToTransient(CKxTransientModelLeader& target);

  CKxModelAnnotationDefinitionBase& Owner() const {
    return OwnerAs<CKxModelAnnotationDefinitionBase>();
  }

 private:
  KxCache<RSeFatTransactedRef, CKxModelLeaderNode> nodes_;
};

// The leader of a definition in memory: a tree of nodes in creation order, each with its parent,
// until a builder makes the annotation from it.
class CKxTransientModelLeader final : public KxAutomation<CKxCalvoraObject, ModelLeader> {
 public:
  // `kind` is the builders' code of the owner's annotation, at which its intent is anchored.
  CKxTransientModelLeader(CKxTransientModelAnnotationDefinitionBase& owner, LONG kind);

  LONG TypeCode() const override { return kModelLeaderObject; }

  HRESULT get_Parent(IDispatch** result) override;
  HRESULT get_CompanionObject(Companion** result) override;
  HRESULT get_HasLeader(VARIANT_BOOL* hasLeader) override;
  HRESULT get_RootNode(ModelLeaderNode** result) override;
  HRESULT get_TerminalNodes(ModelLeaderNodesEnumerator** result) override;
  HRESULT get_AllNodes(ModelLeaderNodesEnumerator** result) override;
  HRESULT SetLeaderPoints(ObjectCollection* points) override;
  HRESULT get_ArrowheadType(LONG* type) override;
  HRESULT put_ArrowheadType(LONG type) override;

  // SetLeaderPoints for a member that names the points `argument`.
  HRESULT ReadLeaderPoints(ObjectCollection* points, std::wstring_view argument);

  CKxTransientModelAnnotationDefinitionBase& Owner() const {
    return OwnerAs<CKxTransientModelAnnotationDefinitionBase>();
  }

  LONG ArrowheadType() const { return arrowhead_; }
  void SetArrowheadType(LONG type) { arrowhead_ = type; }

  // The nodes in creation order.
  std::vector<CComPtr<CKxTransientModelLeaderNode>> Nodes() const { return nodes_.Objects(); }
  bool Holds(const CKxTransientModelLeaderNode* node) const;
  CComPtr<CKxTransientModelLeaderNode> GetRootNode() const;
  std::vector<CComPtr<CKxTransientModelLeaderNode>> GetChildren(
      const CKxTransientModelLeaderNode* node) const;
  CKxTransientModelLeaderNode* GetParentNode(const CKxTransientModelLeaderNode* node) const;
  void SetParentNode(CKxTransientModelLeaderNode& node, CKxTransientModelLeaderNode* parent);
  bool IsTerminal(const CKxTransientModelLeaderNode* node) const;

  // A new node without parent, at the origin; null when memory is exhausted.
  CComPtr<CKxTransientModelLeaderNode> NewNode();
  // A new node at the point between the parent and its child.
  HRESULT InsertNode(CKxTransientModelLeaderNode& parent, CKxTransientModelLeaderNode& child,
                     IDispatch* point, CComPtr<CKxTransientModelLeaderNode>& inserted);
  void DeleteNode(CKxTransientModelLeaderNode& node, bool keepChildren);

  // The positions of the line from the root through the first child of each node to an end, as
  // a builder makes the leader; E_INVALIDARG for fewer than two.
  HRESULT GetLeaderLine(std::vector<ZmGePoint3d>& points) const;

  // The same nodes, positions, parents and arrowhead in `target`, which has no nodes.
  HRESULT CopyTo(CKxTransientModelLeader& target) const;

  enum class NodeList { kChildren, kTerminal, kAll };
  HRESULT CollectNodes(NodeList kind, const CKxTransientModelLeaderNode* node,
                       ModelLeaderNodesEnumerator** result) const;

 private:
  const LONG kind_;
  LONG arrowhead_ = 0x11901;
  std::uint64_t nextNode_ = 0;
  KxCache<std::uint64_t, CKxTransientModelLeaderNode, KxKeep::kWhileOwnerLives> nodes_;
  std::map<const CKxTransientModelLeaderNode*, CKxTransientModelLeaderNode*> parents_;
};

// A node of a made leader, which its leader caches while clients hold it.
class CKxModelLeaderNode final : public KxAutomation<KxNodeObject, ModelLeaderNode> {
 public:
  CKxModelLeaderNode(CKxModelLeader& leader, DUxLeaderNode* node);

  LONG TypeCode() const override { return kModelLeaderNodeObject; }

  HRESULT get_Parent(IDispatch** result) override;
  HRESULT Delete(VARIANT_BOOL keepChildren) override;
  HRESULT get_CompanionObject(Companion** result) override { return GetCompanion(result); }
  HRESULT get_Position(IDispatch** result) override;
  HRESULT put_Position(IDispatch* position) override;
  HRESULT get_Intent(GeometryIntent** result) override;
  HRESULT put_Intent(GeometryIntent* intent) override;
  HRESULT get_ChildNodes(ModelLeaderNodesEnumerator** result) override;
  HRESULT Reserved() override { return E_NOTIMPL; }
  HRESULT InsertNode(ModelLeaderNode* child, IDispatch* position,
                     ModelLeaderNode** result) override;

  CKxModelLeader& Leader() const { return OwnerAs<CKxModelLeader>(); }

 private:
  // The node and its symbol, with the service that edits them.
  HRESULT Prepare(DUxLeaderNode*& node, DUx3DSymbol*& symbol, IKxAnnotationService*& service);
};

// A node of a leader in memory, which holds its position; its parent is its leader's to say.
class CKxTransientModelLeaderNode final : public KxAutomation<CKxCalvoraObject, ModelLeaderNode> {
 public:
  CKxTransientModelLeaderNode(CKxTransientModelLeader& leader, std::uint64_t key)
      : KxAutomation(leader), key_(key) {}

  LONG TypeCode() const override { return kModelLeaderNodeObject; }

  HRESULT get_Parent(IDispatch** result) override;
  HRESULT Delete(VARIANT_BOOL keepChildren) override;
  HRESULT get_CompanionObject(Companion** result) override;
  HRESULT get_Position(IDispatch** result) override;
  HRESULT put_Position(IDispatch* position) override;
  HRESULT get_Intent(GeometryIntent** result) override;
  HRESULT put_Intent(GeometryIntent* intent) override;
  HRESULT get_ChildNodes(ModelLeaderNodesEnumerator** result) override;
  HRESULT Reserved() override { return E_NOTIMPL; }
  HRESULT InsertNode(ModelLeaderNode* child, IDispatch* position,
                     ModelLeaderNode** result) override;

  CKxTransientModelLeader& Leader() const { return OwnerAs<CKxTransientModelLeader>(); }
  // Its place in the leader's creation order.
  std::uint64_t Key() const { return key_; }
  const ZmGePoint3d& Position() const { return position_; }
  void SetPosition(const ZmGePoint3d& position) { position_ = position; }

 private:
  // E_FAIL once the node has left its leader, saying that it is deleted or that its document is
  // closed.
  HRESULT CheckInLeader() const;

  const std::uint64_t key_;
  ZmGePoint3d position_;
};

// The list of no nodes, which a symbol without leader hands out.
HRESULT KxEmptyLeaderNodes(ModelLeaderNodesEnumerator** result);

// An annotation whose definition keeps a leader: what a leader or node that the model names is
// found through.
class KxLeaderHolder {
 public:
  virtual HRESULT GetLeaderObject(CComPtr<CKxModelLeader>& leader) = 0;

 protected:
  ~KxLeaderHolder() = default;
};
