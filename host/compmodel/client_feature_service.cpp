/*
 * Decides which browser nodes a client feature can take in and tells whether a feature belongs to
 * a part, and registers that service with a database. A range is accepted only if the single-node
 * test passes for everything between its ends.
 */
#include "compmodel/client_feature_service.h"

#include <algorithm>
#include <memory>

#include "browsetree/entry.h"
#include "compmodel/client_feature.h"
#include "dsgmodel/feature.h"
#include "dsgmodel/part.h"
#include "objstore/database.h"
#include "paramcore/browser_util.h"
#include "paramcore/stop_node.h"

namespace {

class ClientFeatureService final : public IFxClientFeature {
 public:
  HRESULT ListNodes(const RDxClientFeature& feature, RDxNodes& nodes) const override {
    nodes = feature.GetChildren();
    return S_OK;
  }

  bool AcceptsNode(const RDxNode& node) const override {
    // A node needs a place in the browser, must not be the stop node, and must not already carry
    // the attribute of a collector's child, which keeps it from being collected twice.
    return !node.BrowserEntries().empty() && !KxIsA<RDxStopNode>(&node) &&
           !KxFindAttribute<RDxBrowserCollectorChildAttribute>(&node);
  }

  bool AcceptsRange(const RDxNode& first, const RDxNode& last) const override {
    const BKxEntry* start = RDxBrowserUtil::FindEntry(&first);
    const BKxEntry* end = nullptr;
    for (const BKxEntry* entry : last.BrowserEntries()) {
      // The last node may have several entries; the one that counts is a sibling of the first
      // node's entry.
      if (start && entry->Parent() == start->Parent()) {
        end = entry;
      }
    }
    // Covers a missing start as well, since an end is only found when there is a start. Entries
    // without a parent are refused because the siblings are read from the parent.
    if (!end || !end->Parent()) {
      return false;
    }
    // The ends may come in either order: positions 5 and 2 check 2, 3, 4 and 5.
    const std::size_t from = std::min(start->Position(), end->Position());
    const std::size_t to = std::max(start->Position(), end->Position());
    for (std::size_t place = from; place <= to; ++place) {
      if (!AcceptsNode(*end->Parent()->Children()[place]->Subject())) {
        return false;
      }
    }
    return true;
  }

  bool IsPartClientFeature(const RDxClientFeature& feature) const override {
    const RDxFragment* fragment = feature.GetFragment();
    return fragment && KxIsA<RDxPart>(fragment->GetContainer());
  }
};

}  // namespace

void KxAddClientFeatureService(RSeDatabase& database) {
  database.Interfaces().Add<IFxClientFeature>(std::make_shared<ClientFeatureService>());
}
