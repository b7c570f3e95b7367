/*
 * Scripts a sheet-metal part with one face on a 4 by 2 rectangle, prepares a second definition
 * from the same profile that is never added, and places the part in an assembly, 10 along X.
 */
#include "features/sheetmetal/face_scene.h"

#include "support/late.h"
#include "support/test_document.h"

Scene FaceScene() {
  const TestDocument part = NewSheetMetalPart();
  const Late script(part.Script());
  const CComPtr<CKxApplication> application = RunningHost();
  const Late host(application.p);
  const Late sketch = script(L"Sketches")(L"Add", script(L"WorkPlanes")(L"Item", L"XY Plane"));
  sketch(L"SketchLines")(L"AddAsTwoPointRectangle", host(L"Point2d", 0.0, 0.0),
                         host(L"Point2d", 4.0, 2.0));
  const Late profile = sketch(L"Profiles")(L"AddRegionProfile");
  const Late faces = script(L"PartFeatures")(L"FaceFeatures");
  faces(L"Add", faces(L"CreateFaceFeatureDefinition", profile));
  const Late definition = faces(L"CreateFaceFeatureDefinition", profile);
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 10, 0, 0);
  // Callers index these lists: part before assembly, definition before occurrence.
  return {{part, assembly}, {definition.Object().p, occurrence.p}};
}
