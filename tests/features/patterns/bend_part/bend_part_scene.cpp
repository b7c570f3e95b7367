/*
 * Extrudes a sketched rectangle to a block, bends the block along the first line of the same
 * sketch and places the part in an assembly. The extrusion must come before the bend, which needs
 * a solid to act on. The occurrence is the one object handed back, and the bend is reached through
 * it.
 */
#include "features/patterns/bend_part/bend_part_scene.h"

#include "idl/features/extents.h"
#include "idl/features/patterns/bend_part.h"
#include "support/late.h"
#include "support/results.h"

Scene BendPartScene() {
  const TestDocument part = NewPart();
  const Late script(part.Script());
  const Late host(RunningHost().p);
  const Late sketch = script(L"Sketches")(L"Add", script(L"WorkPlanes")(L"Item", 3));
  EXPECT_OK(sketch(L"SketchLines")(L"AddAsTwoPointRectangle", host(L"Point2d", 0.0, 0.0),
                                   host(L"Point2d", 4.0, 2.0))
                .Result());
  const Late features = script(L"PartFeatures");
  EXPECT_OK(features(L"ExtrudeFeatures")(L"AddByDistance", sketch(L"Profiles")(L"AddRegionProfile"),
                                         1.0, LONG{kDefaultExtentDirection},
                                         LONG{kNewBodyOperation})
                .Result());
  // The empty variant names no body, which is enough while the part has a single solid.
  EXPECT_OK(features(L"BendPartFeatures")(L"Add", sketch(L"SketchLines")(L"Item", 1),
                                          LONG{kBendPartDefinitionType2}, L"5 mm", L"90 deg",
                                          LONG{kDefaultExtentDirection}, true, CComVariant(), false)
                .Result());
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 10, 0, 0);
  return {{part, assembly}, {occurrence}};
}
