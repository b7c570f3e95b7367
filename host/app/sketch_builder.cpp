/*
 * Makes an empty planar sketch, creating, naming and showing it in one step, so that one undo
 * covers all three.
 */
#include "app/sketch_builder.h"

RDxPlanarSketch* KxSeedPlanarSketch(const KxModelBuilder& part, const ZmGeMatrix3d& sketchToModel) {
  RDxPlanarSketch* sketch = nullptr;
  part.Edit([&] {
    sketch = RDxPlanarSketch::Create(part.Fragment(), sketchToModel);
    sketch->SetName(part.Fragment().NextName(L"Sketch"));
    sketch->ShowInBrowser();
  });
  return sketch;
}
