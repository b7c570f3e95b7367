/*
 * Drives the part's script interface in dependency order: a sketch, a face feature from its
 * profile, one planar face of that feature, then rips that all take this planar face.
 */
#include "features/sheetmetal/rip_scene.h"

#include "idl/features/extents.h"
#include "support/late.h"
#include "support/test_document.h"

Scene RipScene() {
  const TestDocument part = NewSheetMetalPart();
  const Late script(part.Script());
  const Late host(RunningHost().p);
  const Late sketch = script(L"Sketches")(L"Add", script(L"WorkPlanes")(L"Item", L"XY Plane"));
  sketch(L"SketchLines")(L"AddAsTwoPointRectangle", host(L"Point2d", 0.0, 0.0),
                         host(L"Point2d", 4.0, 2.0));
  const Late start = sketch(L"SketchPoints")(L"Add", host(L"Point2d", 1.0, 1.0));
  const Late end = sketch(L"SketchPoints")(L"Add", host(L"Point2d", 3.0, 1.0));
  const Late faces = script(L"PartFeatures")(L"FaceFeatures");
  const Late face = faces(
      L"Add", faces(L"CreateFaceFeatureDefinition", sketch(L"Profiles")(L"AddRegionProfile")));
  const Late planar = face(L"Faces")(L"Item", 1);
  const Late rips = script(L"PartFeatures")(L"RipFeatures");
  // A new definition already rips across the face, so it is added without a Set call.
  rips(L"Add", rips(L"CreateRipDefinition", planar));
  const Late single = rips(L"CreateRipDefinition", planar);
  // Added second because the proxy test reads Item 2 as the single-point rip; the gap, here 0.1,
  // must be above 0.
  single(L"SetSinglePointRip", planar, start, 0.1, LONG{kDefaultExtentDirection});
  rips(L"Add", single);
  const Late twoPoints = rips(L"CreateRipDefinition", planar);
  twoPoints(L"SetPointToPointRip", planar, start, end, 0.1, LONG{kDefaultExtentDirection});
  rips(L"Add", twoPoints);
  // Never passed to Add, so the collection's Count stays at 3.
  const Late definition = rips(L"CreateRipDefinition", planar);
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 10, 0, 0);
  return {{part, assembly}, {definition.Object().p, occurrence.p}};
}
