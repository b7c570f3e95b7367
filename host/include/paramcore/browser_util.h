#pragma once

#include "paramcore/fragment.h"
#include "paramcore/node.h"
#include "platform/export.h"

// Questions about the order of nodes in the browser. A node without an entry counts as being
// where its browser owner is.
namespace RDxBrowserUtil {

// The node's own first entry, or null.
KX_HOST_API BKxEntry* FindEntry(const RDxNode* node);

KX_HOST_API RDxNodes GetAllBrowserNodesInOrderNoDups(const RDxFragment& fragment);
KX_HOST_API RDxNodes GetBrowserChildren(const RDxNode& node);

KX_HOST_API RDxStopNode* GetStopNode(const RDxFragment* fragment);

// True for a node that the end-of-features marker has not rolled back.
KX_HOST_API bool IsAnyNodeAboveStopNode(const RDxNode& node);

// A node that has no place at all counts as above those that have one.
KX_HOST_API bool IsAnyNode1AboveAnyNode2(const RDxNode& first, const RDxNode& second);
KX_HOST_API void SortInBrowserOrder(RDxNodes& nodes);

}  // namespace RDxBrowserUtil
