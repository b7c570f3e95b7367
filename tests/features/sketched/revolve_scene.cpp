/*
 * Builds a part with three revolutions from two sketches, then an assembly that holds the part,
 * and returns both documents with the occurrence. Calls on the script objects go unchecked here,
 * so a failed step shows only in what the scene's users find.
 */
#include "features/sketched/revolve_scene.h"

#include "idl/components.h"
#include "idl/features/extents.h"
#include "idl/features/sketched/revolve.h"
#include "support/late.h"
#include "support/test_document.h"

Scene RevolveScene() {
  const TestDocument part = NewPart();
  const Late script(part.Script());
  const CComPtr<CKxApplication> application = RunningHost();
  const Late host(application.p);
  const Late sketch = script(L"Sketches")(L"Add", script(L"WorkPlanes")(L"Item", L"XY Plane"));
  sketch(L"SketchLines")(L"AddAsTwoPointRectangle", host(L"Point2d", 2.0, 0.0),
                         host(L"Point2d", 4.0, 3.0));
  const Late profile = sketch(L"Profiles")(L"AddRegionProfile");
  const Late axis = sketch(L"SketchLines")(L"AddByTwoPoints", host(L"Point2d", 0.0, 0.0),
                                           host(L"Point2d", 0.0, 5.0));
  const Late revolutions = script(L"PartFeatures")(L"RevolveFeatures");
  // The order of creation matters: the scene's test takes item 1 to be this quarter turn.
  revolutions(L"AddByAngle", profile, axis, L"90 deg", kDefaultExtentDirection, kNewBodyOperation);
  revolutions(L"AddFullSweep", profile, axis, kNewBodyOperation);

  // A half disc and a triangle on the axis: a ball and a cone.
  const Late roundSketch = script(L"Sketches")(L"Add", script(L"WorkPlanes")(L"Item", L"XY Plane"));
  roundSketch(L"SketchArcs")(L"AddByThreePoints", host(L"Point2d", 0.0, -1.0),
                             host(L"Point2d", 1.0, 0.0), host(L"Point2d", 0.0, 1.0));
  const Late lines = roundSketch(L"SketchLines");
  // This diameter closes the half disc, and the next three lines close a triangle of radius 2 and
  // height 3.
  lines(L"AddByTwoPoints", host(L"Point2d", 0.0, 1.0), host(L"Point2d", 0.0, -1.0));
  lines(L"AddByTwoPoints", host(L"Point2d", 0.0, 3.0), host(L"Point2d", 2.0, 3.0));
  lines(L"AddByTwoPoints", host(L"Point2d", 2.0, 3.0), host(L"Point2d", 0.0, 6.0));
  lines(L"AddByTwoPoints", host(L"Point2d", 0.0, 6.0), host(L"Point2d", 0.0, 3.0));
  // One profile takes in both closed shapes, and it is made before the axis line is laid over
  // their straight edges.
  const Late solids = roundSketch(L"Profiles")(L"AddRegionProfile");
  const Late line =
      lines(L"AddByTwoPoints", host(L"Point2d", 0.0, -2.0), host(L"Point2d", 0.0, 7.0));
  // Symmetric splits the angle, 60 degrees to either side of the sketch plane.
  revolutions(L"AddByAngle", solids, line, L"120 deg", kSymmetricExtentDirection,
              kNewBodyOperation);
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 10, 0, 0);
  // Callers go by position: the part is document 0, the assembly document 1 and the occurrence
  // object 0.
  return {{part, assembly}, {occurrence}};
}
