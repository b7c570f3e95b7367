/*
 * Builds a part with a 4 by 2 cm face and three contour flanges along one path, then places the
 * part in an assembly at x = 10. The scene returns both documents, part first, and as objects a
 * further definition along an edge and the occurrence; tests pick them by these positions.
 */
#include "features/sheetmetal/contour_flange_scene.h"

#include "support/late.h"
#include "support/test_document.h"

Scene ContourFlangeScene() {
  const TestDocument part = NewSheetMetalPart();
  const Late script(part.Script());
  const CComPtr<CKxApplication> application = RunningHost();
  const Late host(application.p);
  const Late workPlanes = script(L"WorkPlanes");
  const Late sketch = script(L"Sketches")(L"Add", workPlanes(L"Item", L"XY Plane"));
  sketch(L"SketchLines")(L"AddAsTwoPointRectangle", host(L"Point2d", 0.0, 0.0),
                         host(L"Point2d", 4.0, 2.0));
  const Late features = script(L"PartFeatures");
  const Late faces = features(L"FaceFeatures");
  const Late face = faces(
      L"Add", faces(L"CreateFaceFeatureDefinition", sketch(L"Profiles")(L"AddRegionProfile")));
  const Late side = script(L"Sketches")(L"Add", workPlanes(L"Item", L"XZ Plane"));
  // The path rises from (4, 0) to (4, 1) at the face's far side and then turns outwards to (5, 1).
  const Late rise = side(L"SketchLines")(L"AddByTwoPoints", host(L"Point2d", 4.0, 0.0),
                                         host(L"Point2d", 4.0, 1.0));
  side(L"SketchLines")(L"AddByTwoPoints", host(L"Point2d", 4.0, 1.0), host(L"Point2d", 5.0, 1.0));
  const Late path = features(L"CreatePath", rise);
  const Late flanges = features(L"ContourFlangeFeatures");
  const Late pushed = flanges(L"CreateContourFlangeDefinition", path, CComVariant::Missing());
  pushed(L"SetDistanceExtent", 2.0, LONG{0x5201});
  flanges(L"Add", pushed);
  // Pushed out up to a plane, and from one plane to another.
  const Late yz = workPlanes(L"Item", L"YZ Plane");
  // The same definition is used again: each call replaces its extent and each Add makes another
  // flange, so the flanges stand in the order distance, to, from-to.
  pushed(L"SetToExtent", yz);
  flanges(L"Add", pushed);
  pushed(L"SetFromToExtent", workPlanes(L"Item", L"XY Plane"), yz);
  flanges(L"Add", pushed);
  const Late edge = face(L"Faces")(L"Item", 1)(L"Edges")(L"Item", 1);
  // This definition is never passed to Add, so it stays a client's definition in memory and the
  // part keeps three flanges.
  const Late definition = flanges(L"CreateContourFlangeDefinition", path, edge);
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 10, 0, 0);
  return {{part, assembly}, {definition.Object().p, occurrence.p}};
}
