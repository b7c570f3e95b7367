/*
 * Builds a part in which blocks are nested two deep, then an assembly that places the part. The
 * steps depend on each other: a definition must exist before a block can place it, so pin comes
 * first, then plate, then the block in the sketch. The scene returned holds both documents and the
 * objects of interest, plus a transient point and matrix.
 */
#include "relations/blocks_scene.h"

#include "app/sketch_builder.h"
#include "idl/sketch/blocks.h"
#include "idl/sketch/planar_sketch.h"
#include "support/late.h"
#include "support/transients.h"

Scene SketchBlocksScene() {
  const TestDocument part = NewPart();
  const CComPtr<PlanarSketch> sketch = part.Wrap<PlanarSketch>(KxSeedPlanarSketch(part));
  const Late definitions = Late(part.Script())(L"SketchBlockDefinitions");
  const Late pin = definitions(L"Add", L"Pin", Transient<Point2d>(ZmGePoint2d(1, 1)));
  EXPECT_OK(pin(L"SketchLines")(L"AddByTwoPoints", Transient<Point2d>(ZmGePoint2d(1, 1)),
                                Transient<Point2d>(ZmGePoint2d(2, 1)))
                .Result());
  const Late plate = definitions(L"Add", L"Plate");
  EXPECT_OK(
      plate(L"SketchBlocks")(L"Add", pin.Object(), Transient<Point2d>(ZmGePoint2d(0, 5))).Result());
  const Late blocks = Late(sketch)(L"SketchBlocks");
  const Late block = blocks(L"Add", plate.Object(), Transient<Point2d>(ZmGePoint2d(5, 5)));
  // The pin as seen through the placed plate. The plate's insert point is the origin by default,
  // so this block sits at (5, 5) + (0, 5) = (5, 10).
  const Late inner = block(L"SketchBlocks")(L"Item", 1);

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 10, 0, 0);
  return {{part, assembly},
          {sketch, definitions.Object(), pin.Object(), plate.Object(), blocks.Object(),
           block.Object(), inner.Object(), occurrence, Transient<Point2d>(ZmGePoint2d(1, 2)),
           Transient<Matrix2d>(ZmGeMatrix2d::translation({1, 2}))}};
}
