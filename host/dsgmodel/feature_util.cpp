/*
 * Finds which nodes with browser entries use a node, and decides from their number whether it can
 * be removed as a top-level browser node.
 */
#include "dsgmodel/feature_util.h"

RDxNodeSet RDxFeatureUtil::GetConsumerSet(const RDxNode& node) {
  RDxNodeSet consumers;
  RDxNodeSet reached;
  reached.InsertAll(node.Dependents());
  // The set grows during the walk, hence the index. Nodes without entries are looked through; one
  // with an entry ends its branch.
  for (std::size_t next = 0; next < reached.size(); ++next) {
    if (reached[next]->BrowserEntries().empty()) {
      reached.InsertAll(reached[next]->Dependents());
    } else {
      consumers.Insert(reached[next]);
    }
  }
  return consumers;
}

bool RDxFeatureUtil::CanRemoveTopLevelBrowserNode(const RDxNode& node) {
  // Exactly one consumer is required: none or two give false.
  return !node.BrowserEntries().empty() && GetConsumerSet(node).size() == 1;
}
