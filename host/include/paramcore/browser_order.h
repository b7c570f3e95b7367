#pragma once

#include <cstddef>
#include <span>

#include "paramcore/fragment.h"
#include "paramcore/node.h"
#include "platform/export.h"

// Where nodes stand among their neighbours in the browser. Each question costs what the nodes'
// own entries cost, not the length of the browser.
namespace RDxBrowserUtil {

// True for a node with an entry at the top of the fragment's browser.
KX_HOST_API bool IsTopLevelBrowserNode(const RDxNode& node, const RDxFragment& fragment);
// Every node at the top of the fragment's browser, in order. Lists the whole top level.
KX_HOST_API RDxNodes GetTopLevelBrowserNodes(const RDxFragment& fragment);

// The nodes under the browser parent of the node's first entry, the node among them, in order.
KX_HOST_API RDxNodes GetSiblingNodes(const RDxNode& node);
// True when both nodes have an entry under one browser parent.
KX_HOST_API bool AreSiblings(const RDxNode& first, const RDxNode& second);
// True when the nodes, given in any order and each once, fill a run of entries under one
// browser parent with nothing between them. An empty set is not contiguous.
KX_HOST_API bool IsContiguous(std::span<RDxNode* const> nodes);
// True when `first` comes later in the browser than `second`.
KX_HOST_API bool IsAnyNode1BelowAnyNode2(const RDxNode& first, const RDxNode& second);

// Within a transaction: gives the node an entry under `to` (the top level for null) in place of
// the one under `from`, with all that the browser shows under it still there.
KX_HOST_API void MoveEntry(RDxNode& node, RDxNode* from, RDxNode* to);

// The children under the node's entries, counted or taken by place without listing them.
KX_HOST_API std::size_t CountBrowserChildren(const RDxNode& node);
// Null past the last child.
KX_HOST_API RDxNode* GetBrowserChildAt(const RDxNode& node, std::size_t index);

}  // namespace RDxBrowserUtil
