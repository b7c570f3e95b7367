/*
 * Builds a path from a chain of 3D sketch curves, giving it traversals of its own that keep each
 * curve's direction.
 */
#include "dsgmodel/features/paths.h"

#include <vector>

#include "idl/features/swept/path.h"

RSE_DEFINE_OBJECT(RDxPath);
RSE_DEFINE_OBJECT(RDxPath3);

RDxPath3* RDxPath3::Create(RDxFragment& fragment, const RDxLoop3& chain) {
  RDxSketch3d* sketch = nullptr;
  std::vector<RDxCurveTraversal*> steps;
  for (const RDxCurveTraversal* step : chain.GetSteps()) {
    const auto* spatial = KxMetaCast<RDxCurve3Traversal>(step);
    RDxCurve3* curve = spatial ? spatial->GetCurve3() : nullptr;
    // Every step must be a 3D curve of this fragment, and all must share one sketch, since the
    // path is created on a single sketch. One misfit refuses the whole chain.
    if (!curve || !curve->GetSketch3d() || (sketch && curve->GetSketch3d() != sketch) ||
        curve->GetFragment() != &fragment) {
      return nullptr;
    }
    sketch = curve->GetSketch3d();
    steps.push_back(
        fragment.CreateHelper<RDxCurve3Traversal>(RDxDirectedCurve3{curve, spatial->IsForward()}));
  }
  // Still null only when the chain had no steps.
  if (!sketch) {
    return nullptr;
  }
  RDxLoop3* loop = fragment.Database()->Create<RDxLoop3>(steps);
  return fragment.CreateHelper<RDxPath3>(*sketch, std::vector<RDxLoop3*>{loop});
}

LONG RDxPath::GetTypeCode() const {
  return kPathObject;
}
