#include "features/sheetmetal/flange_scene.h"

#include "idl/collections.h"
#include "support/late.h"
#include "support/test_document.h"

Scene FlangeScene() {
  const TestDocument part = NewSheetMetalPart();
  const Late script(part.Script());
  const CComPtr<CKxApplication> application = RunningHost();
  const Late host(application.p);
  const Late sketch = script(L"Sketches")(L"Add", script(L"WorkPlanes")(L"Item", L"XY Plane"));
  sketch(L"SketchLines")(L"AddAsTwoPointRectangle", host(L"Point2d", 0.0, 0.0),
                         host(L"Point2d", 4.0, 2.0));
  const Late faces = script(L"PartFeatures")(L"FaceFeatures");
  const Late face = faces(
      L"Add", faces(L"CreateFaceFeatureDefinition", sketch(L"Profiles")(L"AddRegionProfile")));
  // The face's top is its second face; any of its edges takes a flange.
  const Late edges = host(L"NewEdgeCollection", LONG{kPlainEdgeCollection});
  edges(L"Add", face(L"Faces")(L"Item", 2)(L"Edges")(L"Item", 1));
  const Late flanges = script(L"PartFeatures")(L"FlangeFeatures");
  flanges(L"Add", flanges(L"CreateFlangeDefinition", edges, L"90 deg", 1.0));
  // Flanges on two more edges of the top: one of a legacy height, by a bend at the face's outer
  // side, and one that rises to an offset from a vertex.
  const Late top = face(L"Faces")(L"Item", 2)(L"Edges");
  const auto edgesOf = [&](LONG index) {
    const Late collection = host(L"NewEdgeCollection", LONG{kPlainEdgeCollection});
    collection(L"Add", top(L"Item", index));
    return collection;
  };
  const Late legacy = flanges(L"CreateFlangeDefinition", edgesOf(2), L"90 deg", 1.0);
  legacy.Put(L"BendPosition", LONG{0x12504});
  legacy(L"SetLegacyDistanceHeightExtent", 1.0, LONG{0x5201}, LONG{0x12701});
  flanges(L"Add", legacy);
  const Late rising = flanges(L"CreateFlangeDefinition", edgesOf(3), L"90 deg", 1.0);
  rising(L"SetToHeightExtent", top(L"Item", 1)(L"StartVertex"), 0.5);
  flanges(L"Add", rising);
  const Late definition = flanges(L"CreateFlangeDefinition", edges, L"45 deg", 0.5);
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 10, 0, 0);
  return {{part, assembly}, {definition.Object().p, occurrence.p}};
}
