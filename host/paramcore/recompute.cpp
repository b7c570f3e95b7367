#include "recompute.h"

#include <algorithm>
#include <queue>
#include <unordered_map>

#include "deletion.h"
#include "paramcore/node_set.h"

namespace {

struct CreatedLater {
  bool operator()(const RDxNode* a, const RDxNode* b) const { return a->ObjID() > b->ObjID(); }
};

bool IsAbandonedHelper(const RDxNode& node) {
  return node.IsHelper() && node.Dependents().empty();
}

}  // namespace

HRESULT RDxRecompute::Update(std::span<const RSeStaleObject> stale) {
  RDxNodes nodes;
  RDxNodes abandoned;
  RDxNodeSet touched;
  for (const RSeStaleObject& entry : stale) {
    auto* node = static_cast<RDxNode*>(entry.object);
    nodes.push_back(node);
    if (entry.edited) {
      touched.Insert(node);
    }
  }
  for (RDxNode* node : nodes) {
    if (IsAbandonedHelper(*node) && !touched.Contains(node)) {
      abandoned.push_back(node);
    }
  }
  if (const HRESULT deleted = RDxDeletion(abandoned).Run(); FAILED(deleted)) {
    return deleted;
  }
  std::erase_if(nodes, [](const RDxNode* node) { return node->IsDeleted(); });

  RDxNodes order;
  if (!OrderWithDependents(nodes, order)) {
    return E_FAIL;
  }
  for (RDxNode* node : order) {
    if (const HRESULT updated = UpdateNode(*node, touched.Contains(node)); FAILED(updated)) {
      return updated;
    }
  }
  return S_OK;
}

bool RDxRecompute::OrderWithDependents(const RDxNodes& nodes, RDxNodes& order) {
  RDxNodeSet reached;
  reached.InsertAll(nodes);
  std::unordered_map<const RDxNode*, int> awaited_inputs;
  for (std::size_t next = 0; next < reached.size(); ++next) {
    for (RDxNode* dependent : reached[next]->Dependents()) {
      reached.Insert(dependent);
      ++awaited_inputs[dependent];
    }
  }

  std::priority_queue<RDxNode*, RDxNodes, CreatedLater> ready;
  for (RDxNode* node : reached) {
    if (!awaited_inputs.contains(node)) {
      ready.push(node);
    }
  }
  while (!ready.empty()) {
    order.push_back(ready.top());
    ready.pop();
    for (RDxNode* dependent : order.back()->Dependents()) {
      if (--awaited_inputs[dependent] == 0) {
        ready.push(dependent);
      }
    }
  }
  return order.size() == reached.size();
}

HRESULT RDxRecompute::UpdateNode(RDxNode& node, bool touched) {
  if (node.IsDeleted()) {
    return S_OK;
  }
  const bool follows = node.FollowsInputs();
  const bool input_suppressed =
      follows && !std::ranges::all_of(node.Dependencies(), &RDxNode::IsUnsuppressed);
  node.state_.Set(RDxNode::State::kSuppressedByInput, input_suppressed);
  if (!node.IsUnsuppressed()) {
    return S_OK;
  }

  RDxHealth health = follows ? HealthOfInputs(node) : RDxHealth::kHealthy;
  if (node.state_.Has(RDxNode::State::kLostInput)) {
    health = RDxHealth::kSick;
  } else if (health == RDxHealth::kHealthy) {
    const HRESULT computed = node.Compute();
    if (FAILED(computed) && node.RefusesFailure(touched)) {
      return computed;
    }
    health = FAILED(computed) ? RDxHealth::kSick : RDxHealth::kHealthy;
  }
  node.SetHealth(health);
  return S_OK;
}

// Users cannot see a hidden node, so its sickness shows in the first node that they can.
RDxHealth RDxRecompute::HealthOfInputs(const RDxNode& node) {
  RDxHealth health = RDxHealth::kHealthy;
  for (const RDxNode* input : node.Dependencies()) {
    if (input->IsSick() && !input->IsBrowserVisible()) {
      return RDxHealth::kSick;
    }
    if (!input->IsHealthy()) {
      health = RDxHealth::kComatose;
    }
  }
  return health;
}
