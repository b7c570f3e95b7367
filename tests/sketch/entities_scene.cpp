/*
 * Builds a part whose sketch holds the same two-line corner twice, drawn directly and through a
 * block instance, and places that part in an assembly.
 */
#include "sketch/entities_scene.h"

#include "app/sketch_builder.h"
#include "dsgmodel/sketch/block.h"
#include "dsgmodel/sketch/line2.h"
#include "idl/sketch/planar_sketch.h"

namespace {

void AddCorner(RDxPlanarSketch& sketch) {
  // Both lines get this one point, so they share the corner instead of ending at two equal points.
  RDxPoint2* corner = sketch.AddCurvePoint({4, 0});
  sketch.Add<RDxLine2>(sketch.AddCurvePoint({0, 0}), corner);
  sketch.Add<RDxLine2>(corner, sketch.AddCurvePoint({4, 3}));
}

}  // namespace

Scene SketchEntitiesScene() {
  const TestDocument part = NewPart();
  RDxPlanarSketch* sketch = KxSeedPlanarSketch(part);
  part.Edit([&] {
    auto* block = RDxPlanarSketch::Create<RDxSketchRigidSetDef>(part.Fragment());
    AddCorner(*block);
    AddCorner(*sketch);
    sketch->Add<RDxPoint2>(ZmGePoint2d(1, 1));
    sketch->Add<RDxRigidSetInstance2>(block, ZmGeMatrix2d::translation({0, 10}));
  });

  const TestDocument assembly = NewAssembly();
  return {{part, assembly}, {part.Wrap<PlanarSketch>(sketch), assembly.Place(part, 10, 0, 0)}};
}
