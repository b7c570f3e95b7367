/*
 * Builds a part with two extruded blocks and a spherical sheet, feeds them to a core/cavity
 * definition and adds the feature from it. The blocks and the feature are made through late-bound
 * calls, while the sheet is written straight into the model. The sheet must exist before the
 * definition is made, because it is fetched as the part's first work surface.
 */
#include "features/patterns/core_cavity/core_cavity_scene.h"

#include "dsgmodel/body.h"
#include "dsgmodel/feature.h"

#include "idl/features/extents.h"
#include "idl/features/patterns/core_cavity.h"
#include "idl/geometry.h"
#include "support/late.h"
#include "support/results.h"
#include "support/solids.h"
#include "support/transients.h"

namespace {

// Both blocks stand on the same 4 by 2 rectangle, so they overlap: height 2 gives a volume of 16,
// height 1 gives 8.
Late AddBlock(const Late& part, double height) {
  const Late host(RunningHost().p);
  const Late sketch = part(L"Sketches")(L"Add", part(L"WorkPlanes")(L"Item", 3));
  sketch(L"SketchLines")(L"AddAsTwoPointRectangle", host(L"Point2d", 0.0, 0.0),
                         host(L"Point2d", 4.0, 2.0));
  return part(L"PartFeatures")(L"ExtrudeFeatures")(
      L"AddByDistance", sketch(L"Profiles")(L"AddRegionProfile"), height,
      LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation});
}

}  // namespace

Scene CoreCavityScene() {
  const TestDocument part = NewPart();
  const Late script(part.Script());
  const Late first = AddBlock(script, 2);
  const Late second = AddBlock(script, 1);
  part.Edit([&] {
    RDxFeature* feature = part.Fragment().Create<RDxFeature>();
    feature->ShowInBrowser();
    // The body is created as no solid, which is what makes it turn up under WorkSurfaces below;
    // the dependency ties it to the feature created just before.
    part.Fragment().Create<RDxBody>(MIxMakeSphere({}, 3), /*solid=*/false)->AddDependency(feature);
  });
  const Late surfaces = Late(RunningHost().p)(L"NewCollection");
  EXPECT_OK(surfaces(L"Add", script(L"WorkSurfaces")(L"Item", 1)).Result());
  const Late features = script(L"PartFeatures")(L"CoreCavityFeatures");
  const Late definition =
      features(L"CreateCoreCavityDefinition", first(L"SurfaceBodies")(L"Item", 1),
               second(L"SurfaceBodies")(L"Item", 1), surfaces,
               Late(Transient<Vector>(ZmGeVector3d(0, 0, 1)).p));
  EXPECT_OK(definition.Result());
  EXPECT_OK(features(L"Add", definition).Result());
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 10, 0, 0);
  return {{part, assembly}, {occurrence, definition.As<IUnknown>()}};
}
