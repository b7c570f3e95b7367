/*
 * Keeps a leader as a flat list of nodes joined by parent pointers, and builds one from a line of
 * points. DUxMakeLeader chains the nodes, and the lookups rebuild the tree's shape from the
 * parents.
 */
#include "annomodel/leaders.h"

#include "paramcore/fragment.h"

RSE_DEFINE_OBJECT(DUxLeaderNode);
RSE_DEFINE_OBJECT(DUxBaseTerminalLeaderNode);
RSE_DEFINE_OBJECT(DUxLeaderNodeTree);

// Scans the tree's whole list on each call and returns a copy, so a caller may reparent or remove
// nodes while it walks the result.
std::vector<DUxLeaderNode*> DUxLeaderNode::GetChildren() const {
  std::vector<DUxLeaderNode*> children;
  if (DUxLeaderNodeTree* tree = GetTree()) {
    for (DUxLeaderNode* node : tree->GetNodes()) {
      if (node->GetParent() == this) {
        children.push_back(node);
      }
    }
  }
  return children;
}

DUxLeaderNode* DUxLeaderNodeTree::GetNodeAtIndex(int index) const {
  return index >= 0 && index < GetNumNodes() ? nodes_[static_cast<std::size_t>(index)] : nullptr;
}

DUxLeaderNode* DUxLeaderNodeTree::GetRootNode() const {
  for (DUxLeaderNode* node : nodes_) {
    if (!node->GetParent()) {
      return node;
    }
  }
  return nullptr;
}

void DUxLeaderNodeTree::AddNode(DUxLeaderNode& node) {
  node.SetTree(this);
  nodes_.Append(&node);
}

DUxLeaderNodeTree* DUxMakeLeader(RDxFragment& fragment, const std::vector<ZmGePoint3d>& points) {
  if (points.size() < 2) {
    return nullptr;
  }
  auto* tree = fragment.Create<DUxLeaderNodeTree>();
  DUxLeaderNode* previous = nullptr;
  for (std::size_t index = 0; index < points.size(); ++index) {
    // The last point gets the terminal node: three points give root, middle and terminal, each the
    // parent of the next.
    DUxLeaderNode* node = index + 1 == points.size() ? fragment.Create<DUxBaseTerminalLeaderNode>()
                                                     : fragment.Create<DUxLeaderNode>();
    node->SetPosition(points[index]);
    node->SetParent(previous);
    tree->AddNode(*node);
    previous = node;
  }
  return tree;
}
