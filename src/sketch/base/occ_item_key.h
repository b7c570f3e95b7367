#pragma once

#include <utility>
#include <vector>

#include "dsgmodel/sketch/block.h"
#include "dsgmodel/sketch/occ_path.h"
#include "objstore/ref.h"

// Names, for good, a model object of a sketch that is not geometry, such as a text or a picture,
// seen at the end of a path of block instances.
struct KxSketchOccItemRef {
  RDxSketchOccPath path;
  RSeFatTransactedRef item;

  // Null while the object or an instance on its path is gone.
  template <class Kind>
  Kind* Get() const {
    return path.IsValid() ? item.As<Kind>() : nullptr;
  }

  // The shorter path first, then by the path, then by the object.
  bool operator<(const KxSketchOccItemRef& other) const {
    if (path.size() != other.path.size()) {
      return path.size() < other.path.size();
    }
    return path != other.path ? path < other.path : item < other.item;
  }
};

// What `list` gives of a sketch and of the definitions of the blocks that it shows, with the path
// to each; the sketch's own first.
template <class List>
std::vector<KxSketchOccItemRef> KxListSketchOccItems(const RDxPlanarSketch& sketch, List list,
                                                     const RDxSketchOccPath& path = {}) {
  std::vector<KxSketchOccItemRef> found;
  for (auto* item : list(sketch)) {
    found.push_back({path, item});
  }
  for (RDxNode* node : sketch.GetSketchBlockInstances()) {
    auto* instance = static_cast<RDxRigidSetInstance2*>(node);
    if (const RDxSketchRigidSetDef* definition = instance->GetDefinition()) {
      auto inner = KxListSketchOccItems(*definition, list, path + RDxSketchOccPath({instance}));
      found.insert(found.end(), inner.begin(), inner.end());
    }
  }
  return found;
}
