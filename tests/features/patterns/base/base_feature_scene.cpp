/*
 * Extrudes a sketched rectangle to a block, makes one base feature directly from its body and
 * another from a definition, and places the part in an assembly. The block must come first, since
 * both base features take its body. The occurrence and the definition are the objects handed back.
 */
#include "features/patterns/base/base_feature_scene.h"

#include "idl/features/extents.h"
#include "idl/features/patterns/base.h"
#include "support/late.h"
#include "support/results.h"

Scene BaseFeatureScene() {
  const TestDocument part = NewPart();
  const Late script(part.Script());
  const Late host(RunningHost().p);
  const Late sketch = script(L"Sketches")(L"Add", script(L"WorkPlanes")(L"Item", 3));
  sketch(L"SketchLines")(L"AddAsTwoPointRectangle", host(L"Point2d", 0.0, 0.0),
                         host(L"Point2d", 4.0, 2.0));
  const Late features = script(L"PartFeatures");
  const Late block =
      features(L"ExtrudeFeatures")(L"AddByDistance", sketch(L"Profiles")(L"AddRegionProfile"), 1.0,
                                   LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation});
  const Late bases = features(L"BaseFeatures");
  // The empty variant stands for no matrix, so the copy stays where the block is.
  EXPECT_OK(bases(L"AddFromBody", block(L"SurfaceBodies")(L"Item", 1), CComVariant()).Result());
  const Late definition = bases(L"CreateDefinition");
  const Late entities = host(L"NewCollection");
  EXPECT_OK(entities(L"Add", block(L"SurfaceBodies")(L"Item", 1)).Result());
  // The definition needs its entities before a feature can be made from it.
  EXPECT_OK(definition.Put(L"Entities", entities));
  EXPECT_OK(bases(L"AddFromDefinition", definition).Result());
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 10, 0, 0);
  return {{part, assembly}, {occurrence, definition.As<IUnknown>()}};
}
