/*
 * Shows or hides, under a feature in the browser, the surface features it is built from, in one
 * transaction.
 */
#include "dsgmodel/feature.h"
#include "paramcore/node_set.h"
#include "service.h"

namespace {

RDxNodes SurfaceInputsOf(const RDxFeature& feature) {
  RDxNodes surfaces;
  RDxNodeSet reached;
  reached.InsertAll(feature.Dependencies());
  // The size is read again on each pass, so nodes inserted during the walk are visited too.
  for (std::size_t next = 0; next < reached.size(); ++next) {
    auto* input = KxMetaCast<RDxFeature>(reached[next]);
    if (input && input->IsSurfaceFeature()) {
      surfaces.push_back(input);
    } else if (reached[next]->BrowserEntries().empty()) {
      // A node with browser entries of its own ends the search along its branch.
      reached.InsertAll(reached[next]->Dependencies());
    }
  }
  return surfaces;
}

}  // namespace

HRESULT KxWorkFeatureService::SetChildrenFlag(RDxFeature& feature, bool shown) {
  return feature.Transact(L"Arrange Browser", [&] {
    for (RDxNode* surface : SurfaceInputsOf(feature)) {
      if (shown) {
        surface->ShowInBrowser(&feature);
      } else {
        surface->RemoveFromBrowser(&feature);
      }
    }
  });
}
