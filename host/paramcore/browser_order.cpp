/*
 * Answers questions of place in the browser tree: which nodes stand at the top, which share a
 * parent, whether a selection forms an unbroken run, and which child has a given index. A node may
 * have several entries, so comparisons of parents go through EntryUnder, which picks the entry
 * under one given parent. Nothing is cached here; the answers are read from the entries as they
 * stand. MoveEntry alone changes the tree.
 */
#include "paramcore/browser_order.h"

#include <algorithm>
#include <vector>

#include "browsetree/entry.h"
#include "paramcore/browser_util.h"

namespace {

// The node's entry directly under `parent`, or null.
const BKxEntry* EntryUnder(const RDxNode& node, const BKxEntry* parent) {
  for (const BKxEntry* entry : node.BrowserEntries()) {
    if (entry->Parent() == parent) {
      return entry;
    }
  }
  return nullptr;
}

}  // namespace

bool RDxBrowserUtil::IsTopLevelBrowserNode(const RDxNode& node, const RDxFragment& fragment) {
  return EntryUnder(node, &fragment.RootEntry()) != nullptr;
}

RDxNodes RDxBrowserUtil::GetTopLevelBrowserNodes(const RDxFragment& fragment) {
  RDxNodes nodes;
  for (const BKxEntry* entry : fragment.RootEntry().Children()) {
    nodes.push_back(entry->Subject());
  }
  return nodes;
}

RDxNodes RDxBrowserUtil::GetSiblingNodes(const RDxNode& node) {
  RDxNodes siblings;
  // FindEntry picks the node's first entry in browser order, so siblings under its other parents
  // are left out. The result includes the node itself.
  const BKxEntry* entry = FindEntry(&node);
  if (!entry || !entry->Parent()) {
    return siblings;
  }
  for (const BKxEntry* sibling : entry->Parent()->Children()) {
    siblings.push_back(sibling->Subject());
  }
  return siblings;
}

bool RDxBrowserUtil::AreSiblings(const RDxNode& first, const RDxNode& second) {
  for (const BKxEntry* entry : first.BrowserEntries()) {
    if (EntryUnder(second, entry->Parent())) {
      return true;
    }
  }
  return false;
}

bool RDxBrowserUtil::IsContiguous(std::span<RDxNode* const> nodes) {
  if (nodes.empty() || !nodes.front()) {
    return false;
  }
  // Any parent that shows the first node may be the one that shows them all.
  for (const BKxEntry* first : nodes.front()->BrowserEntries()) {
    std::vector<std::size_t> places;
    for (const RDxNode* node : nodes) {
      const BKxEntry* entry = node ? EntryUnder(*node, first->Parent()) : nullptr;
      if (!entry) {
        break;
      }
      places.push_back(entry->Position());
    }
    // Fewer places than nodes means that one node was null or is not shown under this parent.
    if (places.size() != nodes.size()) {
      continue;
    }
    // Places 4, 2, 3 sort to 2, 3, 4 and pass. Places 2 and 4 leave a gap, and a node listed twice
    // gives 2, 2, which fails as well.
    std::ranges::sort(places);
    if (std::ranges::adjacent_find(places, [](std::size_t before, std::size_t after) {
          return after != before + 1;
        }) == places.end()) {
      return true;
    }
  }
  return false;
}

bool RDxBrowserUtil::IsAnyNode1BelowAnyNode2(const RDxNode& first, const RDxNode& second) {
  return IsAnyNode1AboveAnyNode2(second, first);
}

std::size_t RDxBrowserUtil::CountBrowserChildren(const RDxNode& node) {
  std::size_t count = 0;
  for (const BKxEntry* entry : node.BrowserEntries()) {
    count += entry->Children().size();
  }
  return count;
}

RDxNode* RDxBrowserUtil::GetBrowserChildAt(const RDxNode& node, std::size_t index) {
  for (const BKxEntry* entry : node.BrowserEntries()) {
    if (index < entry->Children().size()) {
      return entry->Children()[index]->Subject();
    }
    // With entries of two and three children, index 3 becomes index 1 of the second entry.
    index -= entry->Children().size();
  }
  return nullptr;
}

void RDxBrowserUtil::MoveEntry(RDxNode& node, RDxNode* from, RDxNode* to) {
  // Taking an entry away lifts its children to its parent, so they are hung back one by one.
  const RDxNodes children = GetBrowserChildren(node);
  node.RemoveFromBrowser(from);
  node.ShowInBrowser(to);
  for (RDxNode* child : children) {
    // The child now hangs under `from`, so the recursion takes it from there, and its own children
    // follow in the same way.
    MoveEntry(*child, from, &node);
  }
}
