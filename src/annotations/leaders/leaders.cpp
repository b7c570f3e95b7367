#include "annotations/leaders/leaders.h"

#include "annosvc/annotation_service.h"
#include "annotations/core/anchor_points.h"
#include "annotations/core/annotation_base.h"
#include "annotations/core/definitions/definition_bases.h"
#include "annotations/core/value_maps.h"
#include "apikit/argument_refusal.h"
#include "core/arguments/collections.h"
#include "core/companion.h"
#include "core/document_state.h"
#include "core/enumerators/enumerator.h"
#include "core/factory/private_factory.h"
#include "core/transient.h"
#include "geomlib/tolerance.h"
#include "idl/collections.h"
#include "modelquery/fbx_object.h"

namespace {

using CKxModelLeaderNodesEnum =
    CKxNewEnumT<ModelLeaderNodesEnumerator, ModelLeaderNode, kModelLeaderNodesEnumeratorObject>;

// The nodes of a leader of fewer than two nodes, which is no line, are handed out as Nothing.
template <class Node>
HRESULT HandOutNodes(const std::vector<CComPtr<Node>>& nodes, bool noLine,
                     ModelLeaderNodesEnumerator** result) {
  std::vector<CComPtr<ModelLeaderNode>> items;
  items.reserve(nodes.size());
  for (const CComPtr<Node>& node : nodes) {
    KX_REQUIRE(node, E_FAIL);
    CComPtr<ModelLeaderNode> item;
    KX_TRY(node->QueryInterface(KX_IID_AND_OUT(&item)));
    items.push_back(item);
  }
  if (noLine) {
    return S_OK;
  }
  return KxCreate<CKxModelLeaderNodesEnum>(result, items);
}

}  // namespace

HRESULT KxEmptyLeaderNodes(ModelLeaderNodesEnumerator** result) {
  return KxCreate<CKxModelLeaderNodesEnum>(result, std::vector<CComPtr<ModelLeaderNode>>());
}

HRESULT CKxModelLeader::CopyToTransient(CKxTransientModelLeader& target) {
  LONG arrowhead = 0;
  KX_TRY(get_ArrowheadType(&arrowhead));
  KX_TRY(target.put_ArrowheadType(arrowhead));
  const DUxLeaderNodeTree* tree = GetInternalLeaderTree();
  KX_REQUIRE(tree, KxFailGone());
  std::map<const DUxLeaderNode*, CComPtr<CKxTransientModelLeaderNode>> twins;
  for (const DUxLeaderNode* node : tree->GetNodes()) {
    CComPtr<CKxTransientModelLeaderNode> twin = target.NewNode();
    KX_REQUIRE(twin, E_OUTOFMEMORY);
    twin->SetPosition(node->GetPosition());
    twins[node] = twin;
  }
  for (const DUxLeaderNode* node : tree->GetNodes()) {
    const auto parent = twins.find(node->GetParent());
    if (parent != twins.end()) {
      target.SetParentNode(*twins[node], parent->second);
    }
  }
  return S_OK;
}

CKxModelLeader::CKxModelLeader(CKxModelAnnotationDefinitionBase& owner)
    : KxAutomation(owner, owner.Annotation().NodeAs<DUx3DSymbol>(),
                   owner.Annotation().Occurrence()) {}

DUxLeaderNodeTree* CKxModelLeader::GetInternalLeaderTree() const {
  DUx3DSymbol* symbol = GetSymbol();
  DUxLeaderNodeTree* tree = symbol ? symbol->GetLeader(0) : nullptr;
  // The symbol's list keeps a deleted leader, so that an undo finds it there again.
  if (tree && tree->IsDeleted()) {
    KxNoteGone(NodeRef());
    return nullptr;
  }
  return tree;
}

HRESULT CKxModelLeader::GetAnnotationService(IKxAnnotationService*& service) {
  return Owner().Annotation().GetAnnotationService(service);
}

HRESULT CKxModelLeader::GetObject(KxObjectHandle* result) {
  KX_CLEAR_OUT(result);
  DUxLeaderNodeTree* tree = GetInternalLeaderTree();
  KX_REQUIRE(tree, KxFailGone());
  *result = KxObjectHandle(tree);
  return S_OK;
}

HRESULT CKxModelLeader::GetPathedObject(FBxPathedObject* result) {
  KX_CLEAR_OUT(result);
  DUxLeaderNodeTree* tree = GetInternalLeaderTree();
  KX_REQUIRE(tree, KxFailGone());
  *result = FBxPathedObject(RDxFBxObject(tree), FBxPath());
  return S_OK;
}

HRESULT CKxModelLeader::get_Parent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  return Owner().QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxModelLeader::get_HasLeader(VARIANT_BOOL* hasLeader) {
  KX_CLEAR_OUT(hasLeader);
  const DUxLeaderNodeTree* tree = GetInternalLeaderTree();
  KX_REQUIRE(tree, KxFailGone());
  return KxGetFlag(tree->GetNumNodes() > 1, hasLeader);
}

HRESULT CKxModelLeader::get_RootNode(ModelLeaderNode** result) {
  KX_CLEAR_OUT(result);
  const DUxLeaderNodeTree* tree = GetInternalLeaderTree();
  KX_REQUIRE(tree, KxFailGone());
  if (tree->GetNumNodes() < 2) {
    return S_OK;
  }
  CComPtr<CKxModelLeaderNode> root;
  KX_TRY(GetOrCreateNodeObject(tree->GetRootNode(), root));
  return KxHandOut(root, result);
}

HRESULT CKxModelLeader::get_TerminalNodes(ModelLeaderNodesEnumerator** result) {
  return CollectNodes(NodeList::kTerminal, nullptr, result);
}

HRESULT CKxModelLeader::get_AllNodes(ModelLeaderNodesEnumerator** result) {
  return CollectNodes(NodeList::kAll, nullptr, result);
}

HRESULT CKxModelLeader::SetLeaderPoints(ObjectCollection* points) {
  KX_REQUIRE(points, KxRefuseArgument(E_INVALIDARG, L"points", KxArgumentFault::kNotGiven));
  return E_NOTIMPL;
}

HRESULT CKxModelLeader::get_ArrowheadType(LONG* type) {
  KX_CLEAR_OUT(type);
  const DUxLeaderNodeTree* tree = GetInternalLeaderTree();
  KX_REQUIRE(tree && tree->GetNumNodes() > 0, E_FAIL);
  return Kx3daUtil::ToApiArrowheadType(tree->GetArrowType(), type);
}

HRESULT CKxModelLeader::put_ArrowheadType(LONG type) {
  LONG current = 0;
  KX_TRY(get_ArrowheadType(&current));
  if (current == type) {
    return S_OK;
  }
  LONG internal = 0;
  KX_TRY(Kx3daUtil::ToInternalArrowheadType(type, &internal));
  DUx3DSymbol* symbol = GetSymbol();
  KX_REQUIRE(symbol, E_FAIL);
  IKxAnnotationService* service = nullptr;
  KX_TRY(GetAnnotationService(service));
  return service->SetLeaderArrowType(*symbol, static_cast<int>(internal));
}

HRESULT CKxModelLeader::GetOrCreateNodeObject(DUxLeaderNode* node,
                                              CComPtr<CKxModelLeaderNode>& object) {
  object.Release();
  KX_REQUIRE(node, E_FAIL);
  const DUx3DSymbol* symbol = GetSymbol();
  KX_REQUIRE(symbol, E_FAIL);
  bool ours = false;
  for (int index = 0; index < symbol->GetNumLeaders(); ++index) {
    ours = ours || symbol->GetLeader(index) == node->GetTree();
  }
  KX_REQUIRE(ours, E_FAIL);
  object = nodes_.GetOrCreate(RSeFatTransactedRef(node), *this, node);
  return object ? S_OK : E_OUTOFMEMORY;
}

HRESULT CKxModelLeader::CollectNodes(NodeList kind, DUxLeaderNode* node,
                                     ModelLeaderNodesEnumerator** result) {
  KX_CLEAR_OUT(result);
  std::vector<DUxLeaderNode*> internal;
  if (kind == NodeList::kChildren) {
    KX_REQUIRE(node, E_FAIL);
    internal = node->GetChildren();
  } else {
    const DUxLeaderNodeTree* tree = GetInternalLeaderTree();
    KX_REQUIRE(tree && tree->GetRootNode(), E_FAIL);
    if (tree->GetNumNodes() < 2) {
      return S_OK;
    }
    for (DUxLeaderNode* each : tree->GetNodes()) {
      if (kind == NodeList::kAll || each->GetChildren().empty()) {
        internal.push_back(each);
      }
    }
  }
  std::vector<CComPtr<CKxModelLeaderNode>> objects;
  for (DUxLeaderNode* each : internal) {
    CComPtr<CKxModelLeaderNode> object;
    KX_TRY(GetOrCreateNodeObject(each, object));
    objects.push_back(object);
  }
  return HandOutNodes(objects, false, result);
}

CKxTransientModelLeader::CKxTransientModelLeader(CKxTransientModelAnnotationDefinitionBase& owner,
                                                 LONG kind)
    : KxAutomation(owner), kind_(kind) {}

HRESULT CKxTransientModelLeader::get_Parent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  return Owner().QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxTransientModelLeader::get_CompanionObject(Companion** result) {
  IKxReferenceKey* const self = this;
  return KxGetCompanionObject(self, Factory(), kModelLeaderObject, result);
}

HRESULT CKxTransientModelLeader::get_HasLeader(VARIANT_BOOL* hasLeader) {
  KX_CLEAR_OUT(hasLeader);
  return KxGetFlag(nodes_.Size() > 0, hasLeader);
}

HRESULT CKxTransientModelLeader::get_RootNode(ModelLeaderNode** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxTransientModelLeaderNode> root = GetRootNode();
  KX_REQUIRE(root, KxFailByOwnRule(*this, E_FAIL, L"the leader has no nodes"));
  return KxHandOut(root, result);
}

HRESULT CKxTransientModelLeader::get_TerminalNodes(ModelLeaderNodesEnumerator** result) {
  return CollectNodes(NodeList::kTerminal, nullptr, result);
}

HRESULT CKxTransientModelLeader::get_AllNodes(ModelLeaderNodesEnumerator** result) {
  return CollectNodes(NodeList::kAll, nullptr, result);
}

HRESULT CKxTransientModelLeader::SetLeaderPoints(ObjectCollection* points) {
  return ReadLeaderPoints(points, L"points");
}

// Points, then the intent that the last node ends on; nothing is made unless all can be read.
HRESULT CKxTransientModelLeader::ReadLeaderPoints(ObjectCollection* points,
                                                  std::wstring_view argument) {
  KX_REQUIRE(points, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven));
  KX_REQUIRE(nodes_.Size() == 0, E_FAIL);
  KxObjectList items;
  KX_TRY(KxCollectItems(points, items));
  KX_REQUIRE(!items.empty(), KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kEmpty));
  const auto refuse = [argument] {
    return KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                            L"Points closed by a GeometryIntent");
  };
  std::vector<ZmGePoint3d> positions;
  CComPtr<GeometryIntent> intent;
  for (IUnknown* item : items) {
    KX_REQUIRE(!intent && item, refuse());
    ZmGePoint3d point;
    if (SUCCEEDED(KxReadTransient(item, point, E_NOINTERFACE))) {
      positions.push_back(point);
      continue;
    }
    KX_REQUIRE(item->QueryInterface(KX_IID_AND_OUT(&intent)) == S_OK, refuse());
  }
  KX_REQUIRE(intent, refuse());
  ZmGePoint3d anchor;
  LONG onAnnotation = 0;
  KX_TRY(Kx3daUtil::ComputeAnchorPoint(intent, anchor, onAnnotation, kind_));
  if (positions.empty() || !positions.back().isEqualTo(anchor)) {
    positions.push_back(anchor);
  }
  std::vector<CComPtr<CKxTransientModelLeaderNode>> made;
  for (const ZmGePoint3d& position : positions) {
    CComPtr<CKxTransientModelLeaderNode> node = NewNode();
    if (!node) {
      for (const CComPtr<CKxTransientModelLeaderNode>& each : made) {
        DeleteNode(*each, true);
      }
      return E_OUTOFMEMORY;
    }
    node->SetPosition(position);
    if (!made.empty()) {
      SetParentNode(*node, made.back());
    }
    made.push_back(node);
  }
  return Owner().put_Intent(intent);
}

HRESULT CKxTransientModelLeader::get_ArrowheadType(LONG* type) {
  return KxGetValue(arrowhead_, type);
}

HRESULT CKxTransientModelLeader::put_ArrowheadType(LONG type) {
  arrowhead_ = type;
  return S_OK;
}

bool CKxTransientModelLeader::Holds(const CKxTransientModelLeaderNode* node) const {
  for (const CComPtr<CKxTransientModelLeaderNode>& each : Nodes()) {
    if (each == node) {
      return true;
    }
  }
  return false;
}

CComPtr<CKxTransientModelLeaderNode> CKxTransientModelLeader::GetRootNode() const {
  for (const CComPtr<CKxTransientModelLeaderNode>& node : Nodes()) {
    if (!GetParentNode(node)) {
      return node;
    }
  }
  return {};
}

std::vector<CComPtr<CKxTransientModelLeaderNode>> CKxTransientModelLeader::GetChildren(
    const CKxTransientModelLeaderNode* node) const {
  std::vector<CComPtr<CKxTransientModelLeaderNode>> children;
  for (const CComPtr<CKxTransientModelLeaderNode>& each : Nodes()) {
    if (GetParentNode(each) == node) {
      children.push_back(each);
    }
  }
  return children;
}

CKxTransientModelLeaderNode* CKxTransientModelLeader::GetParentNode(
    const CKxTransientModelLeaderNode* node) const {
  const auto found = parents_.find(node);
  return found == parents_.end() ? nullptr : found->second;
}

void CKxTransientModelLeader::SetParentNode(CKxTransientModelLeaderNode& node,
                                            CKxTransientModelLeaderNode* parent) {
  parents_[&node] = parent;
}

bool CKxTransientModelLeader::IsTerminal(const CKxTransientModelLeaderNode* node) const {
  for (const auto& [child, parent] : parents_) {
    if (parent == node) {
      return false;
    }
  }
  return true;
}

CComPtr<CKxTransientModelLeaderNode> CKxTransientModelLeader::NewNode() {
  const std::uint64_t key = nextNode_++;
  return nodes_.GetOrCreate(key, *this, key);
}

HRESULT CKxTransientModelLeader::InsertNode(CKxTransientModelLeaderNode& parent,
                                            CKxTransientModelLeaderNode& child, IDispatch* point,
                                            CComPtr<CKxTransientModelLeaderNode>& inserted) {
  inserted.Release();
  KX_REQUIRE(Holds(&parent) && Holds(&child) && GetParentNode(&child) == &parent,
             KxRefuseArgument(E_INVALIDARG, L"child", KxArgumentFault::kWrongKind,
                              L"a child of the node"));
  ZmGePoint3d position;
  KX_TRY(KxReadTransient(point, position, E_FAIL));
  const CComPtr<CKxTransientModelLeaderNode> node = NewNode();
  KX_REQUIRE(node, E_OUTOFMEMORY);
  node->SetPosition(position);
  SetParentNode(*node, &parent);
  SetParentNode(child, node);
  inserted = node;
  return S_OK;
}

void CKxTransientModelLeader::DeleteNode(CKxTransientModelLeaderNode& node, bool keepChildren) {
  CKxTransientModelLeaderNode* parent = GetParentNode(&node);
  for (const CComPtr<CKxTransientModelLeaderNode>& child : GetChildren(&node)) {
    if (keepChildren) {
      SetParentNode(*child, parent);
    } else {
      DeleteNode(*child, false);
    }
  }
  parents_.erase(&node);
  // A client that holds the node keeps it, out of the tree.
  if (Holds(&node)) {
    nodes_.Erase(node.Key());
  }
}

HRESULT CKxTransientModelLeader::GetLeaderLine(std::vector<ZmGePoint3d>& points) const {
  CComPtr<CKxTransientModelLeaderNode> node = GetRootNode();
  while (node) {
    points.push_back(node->Position());
    const auto children = GetChildren(node);
    node = children.empty() ? nullptr : children.front();
  }
  return points.size() >= 2 ? S_OK : E_INVALIDARG;
}

HRESULT CKxTransientModelLeader::CopyTo(CKxTransientModelLeader& target) const {
  target.arrowhead_ = arrowhead_;
  std::map<const CKxTransientModelLeaderNode*, CComPtr<CKxTransientModelLeaderNode>> twins;
  const std::vector<CComPtr<CKxTransientModelLeaderNode>> nodes = Nodes();
  for (const CComPtr<CKxTransientModelLeaderNode>& node : nodes) {
    KX_REQUIRE(node, E_FAIL);
    CComPtr<CKxTransientModelLeaderNode> twin = target.NewNode();
    KX_REQUIRE(twin, E_OUTOFMEMORY);
    twin->SetPosition(node->Position());
    twins[node] = twin;
  }
  for (const CComPtr<CKxTransientModelLeaderNode>& node : nodes) {
    if (CKxTransientModelLeaderNode* parent = GetParentNode(node)) {
      target.SetParentNode(*twins[node], twins[parent]);
    }
  }
  return S_OK;
}

HRESULT CKxTransientModelLeader::CollectNodes(NodeList kind,
                                              const CKxTransientModelLeaderNode* node,
                                              ModelLeaderNodesEnumerator** result) const {
  KX_CLEAR_OUT(result);
  std::vector<CComPtr<CKxTransientModelLeaderNode>> listed;
  if (kind == NodeList::kChildren) {
    listed = GetChildren(node);
  } else {
    for (const CComPtr<CKxTransientModelLeaderNode>& each : Nodes()) {
      if (kind == NodeList::kAll || IsTerminal(each)) {
        listed.push_back(each);
      }
    }
  }
  return HandOutNodes(listed, kind != NodeList::kChildren && nodes_.Size() < 2, result);
}
