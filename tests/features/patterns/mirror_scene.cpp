/*
 * Builds small parts by late-bound calls, adds a pattern feature to each, and returns the
 * documents together with the objects that a caller looks at. Both scenes run the same way: solids
 * first, then the pattern, then a definition in memory, and last an assembly that shows the
 * finished part. The definition belongs to no document, so it is returned beside the occurrence to
 * keep it reachable.
 */
#include "features/patterns/mirror_scene.h"

#include "idl/features/codes.h"
#include "idl/features/extents.h"
#include "idl/features/patterns/pattern_codes.h"
#include "support/late.h"
#include "support/results.h"

namespace {

// A part reached as a script reaches it.
struct ScenePart {
  // This has to stay the first member: members are initialised in the order they are declared, and
  // the script object below is taken from the part.
  TestDocument part = NewPart();
  Late host = Late(RunningHost().p);
  Late script = Late(part.Script());

  Late Features() const { return script(L"PartFeatures"); }
  Late XyPlane() const { return script(L"WorkPlanes")(L"Item", L"XY Plane"); }
  // The pattern calls take a collection even for a single feature, so the item is wrapped in a new
  // one. The checks here are of the non-fatal kind, because a fatal one needs a function that
  // returns void.
  Late Collection(const Late& item) const {
    const Late collection = host(L"NewCollection");
    EXPECT_OK(collection(L"Add", item).Result());
    return collection;
  }
  // Uses the region profile of the sketch, so the outline has to be drawn and closed before this
  // is called. The distance is text with its unit.
  Late Extrude(const Late& sketch, const wchar_t* distance) const {
    return Features()(L"ExtrudeFeatures")(L"AddByDistance",
                                          sketch(L"Profiles")(L"AddRegionProfile"), distance,
                                          kDefaultExtentDirection, kNewBodyOperation);
  }
  // The rectangle runs from (left, 0) to (right, 1) and is 1 cm high, so Block(1, 3) has a volume
  // of 2 x 1 x 1 = 2.
  Late Block(double left, double right) const {
    const Late sketch = script(L"Sketches")(L"Add", XyPlane());
    EXPECT_OK(sketch(L"SketchLines")(L"AddAsTwoPointRectangle", host(L"Point2d", left, 0.0),
                                     host(L"Point2d", right, 1.0))
                  .Result());
    return Extrude(sketch, L"1 cm");
  }
  // A cylinder of radius 0.5 about (5, 0), 2 cm high. The pattern points have to be placed in
  // relation to this centre.
  Late Pin() const {
    const Late sketch = script(L"Sketches")(L"Add", XyPlane());
    EXPECT_OK(
        sketch(L"SketchCircles")(L"AddByCenterRadius", host(L"Point2d", 5.0, 0.0), 0.5).Result());
    return Extrude(sketch, L"2 cm");
  }
};

}  // namespace

Scene MirrorScene() {
  const ScenePart scene;
  const Late block = scene.Block(1, 3);
  // This block takes no part in the mirror, so its result is not kept.
  scene.Block(10, 11);
  const Late mirrors = scene.Features()(L"MirrorFeatures");
  const Late plane = scene.script(L"WorkPlanes")(L"Item", L"YZ Plane");
  EXPECT_OK(mirrors(L"Add", scene.Collection(block), plane, VARIANT_FALSE,
                    LONG{kIdenticalPatternCreation})
                .Result());
  // Made from the same inputs as the mirror above but never added, so it stays a definition in
  // memory.
  const Late definition =
      mirrors(L"CreateDefinition", scene.Collection(block), plane, LONG{kIdenticalPatternCreation});
  EXPECT_OK(definition.Result());

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(scene.part, 20, 0, 0);
  return {{scene.part, assembly}, {occurrence, definition.As<IUnknown>()}};
}

Scene SketchDrivenPatternScene() {
  const ScenePart scene;
  const Late pin = scene.Pin();
  const Late points = scene.script(L"Sketches")(L"Add", scene.XyPlane());
  // The first point, (5, 0), is the centre of the pin itself; the second, (5, 3), is 3 cm away.
  for (const double y : {0.0, 3.0}) {
    EXPECT_OK(points(L"SketchPoints")(L"Add", scene.host(L"Point2d", 5.0, y)).Result());
  }
  const Late patterns = scene.Features()(L"SketchDrivenPatternFeatures");
  // The two empty variants leave the last arguments out.
  const Late definition =
      patterns(L"CreateDefinition", scene.Collection(pin), points, CComVariant(), CComVariant());
  EXPECT_OK(definition.Result());
  // Add only reads the definition, so the same object can still be returned as one that has no
  // feature.
  EXPECT_OK(patterns(L"Add", definition).Result());

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(scene.part, 20, 0, 0);
  return {{scene.part, assembly}, {occurrence, definition.As<IUnknown>()}};
}
