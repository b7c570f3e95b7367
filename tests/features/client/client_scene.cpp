/*
 * Builds a part and an assembly through the script interface and returns them with the two objects
 * that tests start from. The part gets three prisms. The first two go into a client feature that
 * is added, and the third goes into a definition that is left unadded. The part must be filled
 * before it is placed.
 */
#include "features/client/client_scene.h"

#include "idl/features/client/client_features.h"
#include "idl/features/extents.h"
#include "support/late.h"
#include "support/results.h"

namespace {

// Extrudes by 1 a rectangle that runs from x1 to x2 and from 0 to 1 in Y, so 1 and 3 give a 2 by 1
// by 1 block. It is made as a new body.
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

Scene ClientFeaturesScene() {
  const TestDocument part = NewPart();
  const Late script(part.Script());
  // The spans 1 to 3, 5 to 6 and 8 to 9 leave gaps, so no prism touches another.
  const Late first = AddPrism(script, 1, 3);
  const Late second = AddPrism(script, 5, 6);
  const Late third = AddPrism(script, 8, 9);
  const Late clients = script(L"PartFeatures")(L"ClientFeatures");
  const Late definition = clients(L"CreateDefinition", L"Kit", first, second);
  EXPECT_OK(definition(L"AddDependency", script(L"Parameters")(L"Item", 1)).Result());
  const Late kit = clients(L"Add", definition, L"scene-add-in");
  const Late graphics = kit(L"Definition")(L"ClientGraphicsCollection");
  const Late item = graphics(L"Add", L"outline", LONG{kClientFeatureVisible});
  EXPECT_OK(item(L"AddNode", script(L"GetAppearance", L"Red")).Result());
  EXPECT_OK(kit(L"Definition")(L"GraphicsDataSetsCollection")(L"Add", L"points").Result());

  const Late next = clients(L"CreateDefinition", L"Next", third);
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 10, 0, 0);
  return {{part, assembly}, {next.Object().p, occurrence}};
}
