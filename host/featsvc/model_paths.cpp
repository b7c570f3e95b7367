/*
 * Builds a path from a loop's directed curves, once they are known to share one sketch of the
 * fragment.
 */
#include "featsvc/model_paths.h"

#include "apikit/early_return.h"
#include "dsgmodel/sketch/sketch.h"

HRESULT KxMakeModelPath(RDxFragment& fragment, const RDxLoop3& chain, RDxPath*& path) {
  path = nullptr;
  const RDxTraversals steps = chain.GetTraversals();
  // Guards the front() below.
  KX_REQUIRE(!steps.empty(), E_INVALIDARG);
  RDxPlanarSketch* sketch = steps.front()->GetSketch();
  RDxCurveChain curves;
  for (const RDxCurve2Traversal* step : steps) {
    KX_REQUIRE(step->GetSketch() == sketch, E_INVALIDARG);
    curves.push_back(step->GetDirectedCurve());
  }
  // One check covers every step, as the loop has shown that they share this sketch.
  KX_REQUIRE(sketch && sketch->GetFragment() == &fragment, E_INVALIDARG);
  RDxLoop* loop = RDxLoop::Create(fragment, curves, false);
  path = fragment.CreateHelper<RDxPath>(*sketch, RDxLoops{loop});
  return S_OK;
}
