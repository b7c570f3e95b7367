/*
 * Moves a fragment's stop marker among the top-level browser entries and refreshes the nodes it
 * passes. The public moves each work out a gap between entries, and MoveToGap turns that into a
 * position. A node that has no entry or belongs to another fragment is refused before anything
 * moves.
 */
#include "paramcore/stop_node.h"

#include <algorithm>

#include "browsetree/entry.h"
#include "paramcore/browser_util.h"
#include "paramcore/fragment.h"

RSE_DEFINE_OBJECT(RDxStopNode);

HRESULT RDxStopNode::MoveBefore(const RDxNode& node) {
  return MoveBeside(node, false);
}

HRESULT RDxStopNode::MoveAfter(const RDxNode& node) {
  return MoveBeside(node, true);
}

void RDxStopNode::MoveToEnd() {
  MoveToGap(GetFragment()->RootEntry().Children().size());
}

HRESULT RDxStopNode::MoveBeside(const RDxNode& node, bool after) {
  const BKxEntry* entry = RDxBrowserUtil::FindEntry(&node);
  if (!entry || node.GetFragment() != GetFragment()) {
    return E_INVALIDARG;
  }
  // The front of the path is the top-level position, so for a nested node the marker goes beside
  // the top-level entry that holds it.
  MoveToGap(entry->Path().front() + (after ? 1 : 0));
  return S_OK;
}

// Gap n lies before the entry at position n.
void RDxStopNode::MoveToGap(std::size_t gap) {
  BKxEntry& marker = GetFragment()->StopEntry();
  const std::size_t from = marker.Position();
  // Taking the marker out shifts later entries down by one. From position 2, moving after the
  // entry at 5 asks for gap 6, and the marker lands at 5.
  const std::size_t to = gap > from ? gap - 1 : gap;
  marker.MoveTo(to);
  // Runs after the move, over both ends: the range then holds the marker and the entries that
  // changed sides. In that example these are positions 2 to 5.
  for (std::size_t passed = std::min(from, to); passed <= std::max(from, to); ++passed) {
    for (RDxNode* node : marker.Parent()->Children()[passed]->SubjectsInOrder()) {
      node->Refresh();
    }
  }
}
