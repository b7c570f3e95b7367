#pragma once

#include <cstddef>
#include <optional>
#include <unordered_map>

#include "paramcore/fragment.h"
#include "paramcore/node.h"
#include "platform/export.h"

// Questions about the order of nodes in the browser. A node without an entry counts as being
// where its browser owner is.
namespace RDxBrowserUtil {

// The node's own first entry, or null.
KX_HOST_API BKxEntry* FindEntry(const RDxNode* node);

KX_HOST_API RDxNodes GetAllBrowserNodesInOrderNoDups(const RDxFragment& fragment);
// Whether the fragment's browser shows the node: whether it is among those listed above.
KX_HOST_API bool IsShownIn(const RDxNode& node, const RDxFragment& fragment);
KX_HOST_API RDxNodes GetBrowserChildren(const RDxNode& node);

KX_HOST_API RDxStopNode* GetStopNode(const RDxFragment* fragment);

// True for a node that the end-of-features marker has not rolled back.
KX_HOST_API bool IsAnyNodeAboveStopNode(const RDxNode& node);
// Whether the stop node is the last entry of the fragment's browser, alone and with none inside
// it, as it stays until the part is rolled back: every other node in the browser lies above it.
KX_HOST_API bool IsStopNodeLast(const RDxFragment& fragment);

// A node that has no place at all counts as above those that have one.
KX_HOST_API bool IsAnyNode1AboveAnyNode2(const RDxNode& first, const RDxNode& second);
KX_HOST_API void SortInBrowserOrder(RDxNodes& nodes);

}  // namespace RDxBrowserUtil

// Tells, as `RDxBrowserUtil::IsAnyNodeAboveStopNode` does, whether nodes lie above the stop node,
// for many nodes of one fragment at the cost of one walk through its browser. The walk is taken
// only once a few nodes have been asked about, so that asking about none or a few costs what
// those few cost, not the size of the browser.
class KX_HOST_API RDxAboveStopNode {
 public:
  explicit RDxAboveStopNode(const RDxFragment* fragment);

  bool operator()(const RDxNode& node) const;

 private:
  // Walks the browser once, for the places of all its nodes.
  void Walk() const;
  // Whether the stop node is the last entry of the browser, with none inside it.
  bool StopIsLast() const;

  // Where the node, or the browser owner that stands for it, comes first in the browser; missing
  // for a node without a place.
  std::optional<std::size_t> PlaceOf(const RDxNode* node, bool& known) const;

  const RDxFragment* fragment_;
  mutable std::size_t asked_ = 0;
  mutable bool walked_ = false;
  mutable bool stopLastKnown_ = false;
  mutable bool stopLast_ = false;
  mutable bool hasStop_ = false;
  mutable std::optional<std::size_t> stop_;
  mutable std::unordered_map<const RDxNode*, std::size_t> places_;
};
