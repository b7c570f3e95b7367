/*
 * Builds a part for tests of extrusions: a 4 by 2 plate with a hole of radius 0.5, extruded by 1,
 * and beside it a definition that is handed out.
 */
#include "features/sketched/extrude_scene.h"

#include "idl/features/sketched/extrude.h"
#include "support/late.h"
#include "support/test_document.h"

Scene ExtrudeScene() {
  const TestDocument part = NewPart();
  const Late script(part.Script());
  const CComPtr<CKxApplication> application = RunningHost();
  const Late host(application.p);
  const Late sketch = script(L"Sketches")(L"Add", script(L"WorkPlanes")(L"Item", L"XY Plane"));
  sketch(L"SketchLines")(L"AddAsTwoPointRectangle", host(L"Point2d", 0.0, 0.0),
                         host(L"Point2d", 4.0, 2.0));
  sketch(L"SketchCircles")(L"AddByCenterRadius", host(L"Point2d", 1.0, 1.0), 0.5);
  const Late profile = sketch(L"Profiles")(L"AddRegionProfile");
  const Late extrusions = script(L"PartFeatures")(L"ExtrudeFeatures");
  extrusions(L"AddByDistance", profile, 1.0, kDefaultExtentDirection, kNewBodyOperation);
  // The definition is never passed to Add, so the part holds one extrusion and the scene's object
  // is a definition still free to edit.
  const Late definition = extrusions(L"CreateDefinition", profile, kJoinOperation);
  return {{part}, {definition.Object().p}};
}
