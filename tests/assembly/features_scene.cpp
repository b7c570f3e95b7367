#include "assembly/features_scene.h"

#include "idl/features/extents.h"
#include "idl/features/sketched/extrude.h"
#include "support/late.h"
#include "support/solids.h"

Scene AssemblyFeaturesScene() {
  const TestDocument block = NewPart();
  AddBlock(block, 4, 4, 2);
  const TestDocument assembly = NewAssembly();
  const Late lower(assembly.Place(block, 0, 0, 0));
  const Late upper(assembly.Place(block, 0, 0, 2));
  const Late model(assembly.Script());
  const Late sketch = model(L"Sketches")(L"Add", model(L"WorkPlanes")(L"Item", 3));
  sketch(L"SketchCircles")(L"AddByCenterRadius", Late(RunningHost())(L"Point2d", 1.0, 2.0), 0.5);
  const Late profile = sketch(L"Profiles")(L"AddRegionProfile");
  const Late extrusions = model(L"Features")(L"ExtrudeFeatures");
  const Late bore =
      extrusions(L"AddThroughAll", profile, LONG{kDefaultExtentDirection}, LONG{kCutOperation});
  EXPECT_OK(bore.Result());
  const TestDocument top = NewAssembly();
  const Late placed(top.Place(assembly, 10, 0, 0));
  const Late proxy = placed(L"CreateGeometryProxy", bore);
  EXPECT_OK(proxy.Result());
  const Late spare = extrusions(L"CreateDefinition", profile, LONG{kCutOperation});
  return {{block, assembly, top}, {proxy.Object().p, spare.Object().p, upper.Object().p}};
}
