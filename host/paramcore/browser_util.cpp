#include "paramcore/browser_util.h"

#include <algorithm>

#include "browsetree/entry.h"
#include "paramcore/node_set.h"
#include "paramcore/stop_node.h"

namespace {

std::vector<std::size_t> PlaceOf(const RDxNode* node) {
  while (node && node->BrowserEntries().empty()) {
    node = node->GetBrowserOwner();
  }
  return node ? RDxBrowserUtil::FindEntry(node)->Path() : std::vector<std::size_t>();
}

}  // namespace

BKxEntry* RDxBrowserUtil::FindEntry(const RDxNode* node) {
  if (!node || node->BrowserEntries().empty()) {
    return nullptr;
  }
  return *std::ranges::min_element(node->BrowserEntries(), {}, &BKxEntry::Path);
}

RDxNodes RDxBrowserUtil::GetAllBrowserNodesInOrderNoDups(const RDxFragment& fragment) {
  RDxNodeSet nodes;
  nodes.InsertAll(fragment.RootEntry().SubjectsInOrder());
  return nodes.Items();
}

RDxNodes RDxBrowserUtil::GetBrowserChildren(const RDxNode& node) {
  RDxNodes children;
  for (const BKxEntry* entry : node.BrowserEntries()) {
    for (const BKxEntry* child : entry->Children()) {
      children.push_back(child->Subject());
    }
  }
  return children;
}

RDxStopNode* RDxBrowserUtil::GetStopNode(const RDxFragment* fragment) {
  return fragment ? fragment->GetStopNode() : nullptr;
}

bool RDxBrowserUtil::IsAnyNodeAboveStopNode(const RDxNode& node) {
  const RDxStopNode* stop = GetStopNode(node.GetFragment());
  return stop && IsAnyNode1AboveAnyNode2(node, *stop);
}

bool RDxBrowserUtil::IsAnyNode1AboveAnyNode2(const RDxNode& first, const RDxNode& second) {
  return PlaceOf(&first) < PlaceOf(&second);
}

void RDxBrowserUtil::SortInBrowserOrder(RDxNodes& nodes) {
  std::ranges::stable_sort(nodes, {}, PlaceOf);
}
