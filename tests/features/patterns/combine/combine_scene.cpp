/*
 * Makes a part with two separate prisms, cuts the first with the second and places the part in an
 * assembly. Both prisms come from one helper, which sketches a rectangle and extrudes it as a new
 * body, so that the combine has a distinct base and tool.
 */
#include "features/patterns/combine/combine_scene.h"

#include "idl/features/extents.h"
#include "idl/features/patterns/combine.h"
#include "support/late.h"
#include "support/results.h"

namespace {

// The rectangle runs from (x1, 0) to (x2, 1) and is extruded by 1.0, so the volume is x2 - x1: 2
// for the block, 1 for the cube.
Late AddPrism(const Late& part, double x1, double x2) {
  const Late host(RunningHost().p);
  const Late sketch = part(L"Sketches")(L"Add", part(L"WorkPlanes")(L"Item", 3));
  sketch(L"SketchLines")(L"AddAsTwoPointRectangle", host(L"Point2d", x1, 0.0),
                         host(L"Point2d", x2, 1.0));
  return part(L"PartFeatures")(L"ExtrudeFeatures")(
      L"AddByDistance", sketch(L"Profiles")(L"AddRegionProfile"), 1.0,
      LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation});
}

}  // namespace

Scene CombineScene() {
  const TestDocument part = NewPart();
  const Late script(part.Script());
  const Late block = AddPrism(script, 1, 3);
  const Late cube = AddPrism(script, 10, 11);
  const Late tools = Late(RunningHost().p)(L"NewCollection");
  EXPECT_OK(tools(L"Add", cube(L"SurfaceBodies")(L"Item", 1)).Result());
  // The block spans 1 to 3 in X and the cube 10 to 11, so the cut meets no material.
  EXPECT_OK(script(L"PartFeatures")(L"CombineFeatures")(L"Add", block(L"SurfaceBodies")(L"Item", 1),
                                                        tools, LONG{kCutOperation}, true)
                .Result());
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 10, 0, 0);
  return {{part, assembly}, {occurrence}};
}
