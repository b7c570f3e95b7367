#pragma once

#include <cstddef>
#include <unordered_set>

#include "paramcore/node.h"

// Nodes in the order in which they first came, each once.
class RDxNodeSet {
 public:
  // Whether the node is new to the set. Null is ignored.
  bool Insert(RDxNode* node) {
    const bool inserted = node && members_.insert(node).second;
    if (inserted) {
      nodes_.push_back(node);
    }
    return inserted;
  }

  template <class Nodes>
  void InsertAll(const Nodes& nodes) {
    for (RDxNode* node : nodes) {
      Insert(node);
    }
  }

  bool Contains(const RDxNode* node) const { return members_.contains(node); }

  const RDxNodes& Items() const { return nodes_; }
  auto begin() const { return nodes_.begin(); }
  auto end() const { return nodes_.end(); }
  std::size_t size() const { return nodes_.size(); }
  bool empty() const { return nodes_.empty(); }
  RDxNode* operator[](std::size_t index) const { return nodes_[index]; }

 private:
  RDxNodes nodes_;
  std::unordered_set<const RDxNode*> members_;
};
