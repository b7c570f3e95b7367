#pragma once

#include <vector>

#include "geomlib/point.h"
#include "objstore/object_list.h"
#include "objstore/ref.h"
#include "paramcore/node.h"

class DUxLeaderNodeTree;

// An end or a corner of a leader, in the space of its part. Its leader lists it; its children are
// the nodes of that leader whose parent it is.
class KX_HOST_API DUxLeaderNode : public RDxNode {
  RSE_OBJECT(DUxLeaderNode, RDxNode);

  // Null for the root, which lies at the annotation.
  DUxLeaderNode* GetParent() const { return parent_->get(); }
  void SetParent(DUxLeaderNode* parent) { parent_.Set(parent); }
  DUxLeaderNodeTree* GetTree() const { return tree_->get(); }
  void SetTree(DUxLeaderNodeTree* tree) { tree_.Set(tree); }

  const ZmGePoint3d& GetPosition() const { return *position_; }
  void SetPosition(const ZmGePoint3d& position) { position_.Set(position); }

  // In the order in which its leader lists them.
  std::vector<DUxLeaderNode*> GetChildren() const;

 private:
  RSeField<RSeRef<DUxLeaderNode>> parent_{this};
  RSeField<RSeRef<DUxLeaderNodeTree>> tree_{this};
  RSeField<ZmGePoint3d> position_{this};
};

// A node at which a leader ends on what it points to, with the leader's arrowhead.
class KX_HOST_API DUxBaseTerminalLeaderNode : public DUxLeaderNode {
  RSE_OBJECT(DUxBaseTerminalLeaderNode, DUxLeaderNode);
};

// The kinds of arrowhead that the host draws, by its own numbers; the library maps clients'
// values to them.
inline constexpr int kFirstLeaderArrowType = 0;
inline constexpr int kLastLeaderArrowType = 24;

// The lines that lead from an annotation to what it is about: a tree of nodes from a root, in the
// order in which they were made.
class KX_HOST_API DUxLeaderNodeTree : public RDxNode {
  RSE_OBJECT(DUxLeaderNodeTree, RDxNode);

  int GetNumNodes() const { return static_cast<int>(nodes_.size()); }
  DUxLeaderNode* GetNodeAtIndex(int index) const;
  // The node without parent; null for an empty tree.
  DUxLeaderNode* GetRootNode() const;
  std::vector<DUxLeaderNode*> GetNodes() const { return nodes_.Items(); }

  void AddNode(DUxLeaderNode& node);
  void RemoveNode(DUxLeaderNode& node) { nodes_.Remove(&node); }

  int GetArrowType() const { return *arrowType_; }
  void SetArrowType(int type) { arrowType_.Set(type); }

  // How far the landing line reaches from the root, in centimetres; 0 for a leader without one.
  double GetLandingLength() const { return *landingLength_; }
  void SetLandingLength(double length) { landingLength_.Set(length); }

 private:
  RSeObjectList<DUxLeaderNode> nodes_{this};
  RSeField<int> arrowType_{this, kFirstLeaderArrowType};
  RSeField<double> landingLength_{this, 0.0};
};

// Makes the nodes of a new leader in the fragment, each the parent of the next, the last one
// terminal: at least two points.
KX_HOST_API DUxLeaderNodeTree* DUxMakeLeader(RDxFragment& fragment,
                                             const std::vector<ZmGePoint3d>& points);
