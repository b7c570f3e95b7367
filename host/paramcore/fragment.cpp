#include "paramcore/fragment.h"

#include <algorithm>
#include <unordered_set>

#include "browsetree/entry.h"
#include "deletion.h"
#include "paramcore/node_set.h"
#include "paramcore/stop_node.h"
#include "platform/text.h"
#include "recompute.h"

namespace {

template <class Nodes>
RDxNodes Filtered(const Nodes& nodes, const RDxNodeFilter& filter) {
  RDxNodes kept;
  for (RDxNode* node : nodes) {
    if (!filter || filter(*node)) {
      kept.push_back(node);
    }
  }
  return kept;
}

// Breadth first along `neighbours`, gathering in `reached`, until a node passes the filter.
template <class Neighbours>
RDxNode* Search(const RDxNode& start, Neighbours neighbours, const RDxNodeFilter& filter,
                RDxNodeSet& reached) {
  reached.InsertAll(std::invoke(neighbours, start));
  for (std::size_t next = 0; next < reached.size(); ++next) {
    RDxNode* node = reached[next];
    if (filter && filter(*node)) {
      return node;
    }
    reached.InsertAll(std::invoke(neighbours, *node));
  }
  return nullptr;
}

}  // namespace

RSE_DEFINE_OBJECT(RDxFragment);

RDxFragment::RDxFragment(RDxObject* container, RDxFragment* parent)
    : container_(container), parent_(parent) {}

void RDxFragment::OnCreated() {
  Database()->SetUpdater(&RDxRecompute::Update);
  rootEntry_ = Database()->Create<BKxEntry>(nullptr, nullptr);
  stopNode_ = Create<RDxStopNode>();
  stopNode_->SetName(L"End of Features");
  stopNode_->SetBrowserVisible(true);
  rootEntry_->InsertChild(0, *stopNode_);
}

void RDxFragment::Adopt(std::unique_ptr<RDxNode> owned) {
  owned->fragment_ = this;
  // The class's list is made whole before it is entered, so that no allocation leaves a null one.
  auto ofClass = nodesByClass_.find(&owned->GetMeta());
  if (ofClass == nodesByClass_.end()) {
    auto made = std::make_unique<RSeObjectList<RDxNode>>(this);
    ofClass = nodesByClass_.emplace(&owned->GetMeta(), std::move(made)).first;
  }
  nodes_.Append(owned.get());
  ofClass->second->Append(owned.get());
  RDxNode* node = Database()->Adopt(std::move(owned));
  Label(*node, node->GetBrowserLabel(), true);
  for (RDxNode* input : node->Dependencies()) {
    node->LinkTo(*input);
  }
  node->Touch();
}

HRESULT RDxFragment::DeleteNodes(const RDxNodes& nodes) {
  if (nodes.empty()) {
    return S_OK;
  }
  return nodes.front()->Transact(L"Delete", [&] { return RDxDeletion(nodes).Run(); });
}

void RDxFragment::Unlist(RDxNode& node) {
  Label(node, node.GetBrowserLabel(), false);
  nodes_.Remove(&node);
  if (const auto ofClass = nodesByClass_.find(&node.GetMeta()); ofClass != nodesByClass_.end()) {
    ofClass->second->Remove(&node);
  }
}

std::vector<RDxNode*> RDxFragment::NodesOfKind(const RSeMetaType& kind) const {
  std::vector<RDxNode*> found;
  std::size_t classes = 0;
  for (const auto& [meta, ofClass] : nodesByClass_) {
    if (kind.IsMetaBaseOf(*meta) && !ofClass->empty()) {
      const std::vector<RDxNode*> items = ofClass->Items();
      found.insert(found.end(), items.begin(), items.end());
      ++classes;
    }
  }
  // Nodes of several classes are put back in the order of `GetNodes`, by one walk of them: a
  // search of the list for each would cost the square of a part of many features.
  if (classes > 1) {
    std::unordered_set<const RDxNode*> wanted(found.begin(), found.end());
    found.clear();
    for (RDxNode* node : nodes_) {
      if (wanted.erase(node) > 0) {
        found.push_back(node);
      }
    }
  }
  return found;
}

std::vector<RDxNode*> RDxFragment::GetNodesLabeled(std::wstring_view label) const {
  const std::wstring key = FoldCase(label);
  std::vector<RDxNode*> labeled;
  for (const auto& [entry, node] :
       nodesByLabel_.Between(std::pair(key, RSeObjID{0}), std::pair(key, ~RSeObjID{0}))) {
    labeled.push_back(node);
  }
  return labeled;
}

void RDxFragment::Label(RDxNode& node, const std::wstring& label, bool listed) {
  if (label.empty()) {
    return;
  }
  std::pair key(FoldCase(label), node.ObjID());
  if (listed) {
    nodesByLabel_.Set(std::move(key), &node);
  } else {
    nodesByLabel_.Erase(std::move(key));
  }
}

// A node that is not listed, because it is not yet adopted or is gone, is not labeled either.
void RDxFragment::Relabel(RDxNode& node, const std::wstring& before) {
  const std::wstring& after = node.GetBrowserLabel();
  if (FoldCase(before) == FoldCase(after) || node.IsDeleted() || !nodes_.Contains(&node)) {
    return;
  }
  Label(node, before, false);
  Label(node, after, true);
}

RDxNode* RDxFragment::GetNode(RDxNodeId id) const {
  auto* node = KxMetaCast<RDxNode>(Database()->FindByNumber(id));
  return node && node->GetFragment() == this ? node : nullptr;
}

std::wstring RDxFragment::NextName(const std::wstring& stem) {
  const int number = namesIssued_.ValueOr(stem) + 1;
  namesIssued_.Set(stem, number);
  return stem + std::to_wstring(number);
}

BKxEntry& RDxFragment::StopEntry() const {
  return *stopNode_->BrowserEntries().front();
}

RDxNodes RDxFragment::GetImmediateDependencies(const RDxNode& node, const RDxNodeFilter& filter) {
  return Filtered(node.Dependencies(), filter);
}

RDxNodes RDxFragment::GetImmediateDependents(const RDxNode& node, const RDxNodeFilter& filter) {
  return Filtered(node.Dependents(), filter);
}

RDxNodes RDxFragment::GetAllDependencies(const RDxNode& node) {
  RDxNodeSet reached;
  Search(node, &RDxNode::Dependencies, {}, reached);
  return reached.Items();
}

RDxNodes RDxFragment::GetAllDependents(const RDxNode& node) {
  RDxNodeSet reached;
  Search(node, &RDxNode::Dependents, {}, reached);
  return reached.Items();
}

RDxNode* RDxFragment::FindPredecessor(const RDxNode& node, const RDxNodeFilter& filter) {
  RDxNodeSet reached;
  return Search(node, &RDxNode::Dependencies, filter, reached);
}

RDxNode* RDxFragment::FindSuccessor(const RDxNode& node, const RDxNodeFilter& filter) {
  RDxNodeSet reached;
  return Search(node, &RDxNode::Dependents, filter, reached);
}

bool RDxFragment::IsNodePredecessor(const RDxNode& predecessor, const RDxNode& node) {
  return FindPredecessor(node, [&](const RDxNode& found) { return &found == &predecessor; });
}

HRESULT RDxFragment::SortNodesComputeOrder(RDxNodes& nodes) {
  RDxNodeSet wanted;
  wanted.InsertAll(nodes);
  RDxNodes order;
  if (!RDxRecompute::OrderWithDependents(nodes, order)) {
    return E_FAIL;
  }
  nodes = Filtered(order, [&](const RDxNode& node) { return wanted.Contains(&node); });
  return S_OK;
}
