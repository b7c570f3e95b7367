#include "paramcore/browser_util.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "browsetree/entry.h"
#include "paramcore/node_set.h"
#include "paramcore/stop_node.h"

namespace {

const RDxNode* ShownFor(const RDxNode* node) {
  while (node && node->BrowserEntries().empty()) {
    node = node->GetBrowserOwner();
  }
  return node;
}

std::vector<std::size_t> PlaceOf(const RDxNode* node) {
  node = ShownFor(node);
  return node ? RDxBrowserUtil::FindEntry(node)->Path() : std::vector<std::size_t>();
}

// The same, in memory that the caller keeps for it.
void PlaceInto(const RDxNode* node, std::vector<std::size_t>& place) {
  node = ShownFor(node);
  if (node) {
    RDxBrowserUtil::FindEntry(node)->PathInto(place);
  } else {
    place.clear();
  }
}

// Whether the nodes are in the browser's order, found two places at a time.
bool IsInBrowserOrder(const RDxNodes& nodes) {
  std::vector<std::size_t> previous;
  std::vector<std::size_t> current;
  for (std::size_t index = 0; index < nodes.size(); ++index) {
    PlaceInto(nodes[index], current);
    if (index > 0 && current < previous) {
      return false;
    }
    previous.swap(current);
  }
  return true;
}

// Whether one of the node's entries is in the fragment's browser.
bool IsInBrowser(const RDxNode& node, const RDxFragment& fragment) {
  for (const BKxEntry* entry : node.BrowserEntries()) {
    while (entry->Parent()) {
      entry = entry->Parent();
    }
    if (entry == &fragment.RootEntry()) {
      return true;
    }
  }
  return false;
}

// Whether a node of the fragment lies above its stop node while that comes after all else: every
// node in the browser but the stop node does, and so does one without a place. Nothing for a node
// shown in no browser of the fragment, which the places tell.
std::optional<bool> IsAboveLastStop(const RDxNode& node, const RDxFragment& fragment) {
  const RDxNode* shown = ShownFor(&node);
  if (!shown) {
    return true;
  }
  if (IsInBrowser(*shown, fragment)) {
    return shown != RDxBrowserUtil::GetStopNode(&fragment);
  }
  return std::nullopt;
}

}  // namespace

bool RDxBrowserUtil::IsStopNodeLast(const RDxFragment& fragment) {
  const RDxStopNode* stop = GetStopNode(&fragment);
  const auto& children = fragment.RootEntry().Children();
  const BKxEntry* last = children.empty() ? nullptr : children[children.size() - 1];
  return stop && last && last->Subject() == stop && stop->BrowserEntries().size() == 1 &&
         last->Children().empty();
}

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

bool RDxBrowserUtil::IsShownIn(const RDxNode& node, const RDxFragment& fragment) {
  const BKxEntry* entry = FindEntry(&node);
  while (entry && entry->Parent()) {
    entry = entry->Parent();
  }
  return entry && entry == &fragment.RootEntry();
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
  const RDxFragment* fragment = node.GetFragment();
  const RDxStopNode* stop = GetStopNode(fragment);
  if (!stop) {
    return false;
  }
  // Without a search of the browser for the places of the two, which costs its length.
  if (IsStopNodeLast(*fragment)) {
    if (const std::optional<bool> above = IsAboveLastStop(node, *fragment)) {
      return *above;
    }
  }
  return IsAnyNode1AboveAnyNode2(node, *stop);
}

bool RDxBrowserUtil::IsAnyNode1AboveAnyNode2(const RDxNode& first, const RDxNode& second) {
  return PlaceOf(&first) < PlaceOf(&second);
}

void RDxBrowserUtil::SortInBrowserOrder(RDxNodes& nodes) {
  // Features listed in the order in which they were made are most often in order already.
  if (IsInBrowserOrder(nodes)) {
    return;
  }
  // Each place is found once: a sort that found them at every comparison would find the place of
  // each of many features as often as the logarithm of their number.
  std::vector<std::pair<std::vector<std::size_t>, RDxNode*>> placed;
  placed.reserve(nodes.size());
  for (RDxNode* node : nodes) {
    placed.emplace_back(PlaceOf(node), node);
  }
  std::ranges::stable_sort(placed, {}, &std::pair<std::vector<std::size_t>, RDxNode*>::first);
  for (std::size_t index = 0; index < nodes.size(); ++index) {
    nodes[index] = placed[index].second;
  }
}

namespace {

// So many nodes are asked about one by one before the browser is walked for all of them.
constexpr std::size_t kAskedBeforeWalk = 8;

}  // namespace

RDxAboveStopNode::RDxAboveStopNode(const RDxFragment* fragment) : fragment_(fragment) {}

void RDxAboveStopNode::Walk() const {
  walked_ = true;
  const RDxStopNode* stop = RDxBrowserUtil::GetStopNode(fragment_);
  if (!stop) {
    return;
  }
  // In this order each entry comes after those whose places sort before its own.
  std::size_t place = 0;
  for (const RDxNode* subject : fragment_->RootEntry().SubjectsInOrder()) {
    places_.try_emplace(subject, place++);
  }
  bool known = false;
  stop_ = PlaceOf(stop, known);
  hasStop_ = known;
}

std::optional<std::size_t> RDxAboveStopNode::PlaceOf(const RDxNode* node, bool& known) const {
  while (node && node->BrowserEntries().empty()) {
    node = node->GetBrowserOwner();
  }
  known = true;
  if (!node) {
    return std::nullopt;
  }
  const auto found = places_.find(node);
  known = found != places_.end();
  return known ? std::optional(found->second) : std::nullopt;
}

bool RDxAboveStopNode::StopIsLast() const {
  if (!stopLastKnown_) {
    stopLastKnown_ = true;
    stopLast_ = RDxBrowserUtil::IsStopNodeLast(*fragment_);
  }
  return stopLast_;
}

bool RDxAboveStopNode::operator()(const RDxNode& node) const {
  // Until the part is rolled back, none needs a place of its own.
  if (fragment_ && node.GetFragment() == fragment_ && StopIsLast()) {
    if (const std::optional<bool> above = IsAboveLastStop(node, *fragment_)) {
      return *above;
    }
  }
  if (!walked_ && asked_ < kAskedBeforeWalk) {
    ++asked_;
    return RDxBrowserUtil::IsAnyNodeAboveStopNode(node);
  }
  if (!walked_) {
    Walk();
  }
  if (!hasStop_ || node.GetFragment() != fragment_) {
    return RDxBrowserUtil::IsAnyNodeAboveStopNode(node);
  }
  bool known = false;
  const std::optional<std::size_t> place = PlaceOf(&node, known);
  if (!known) {
    return RDxBrowserUtil::IsAnyNodeAboveStopNode(node);
  }
  // A node without a place counts as above one that has a place.
  if (!place) {
    return stop_.has_value();
  }
  return stop_ && *place < *stop_;
}
