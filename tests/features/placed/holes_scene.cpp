/*
 * Builds a part and an assembly that show holes in several forms, driven through late-bound
 * automation calls by name. A block comes first, then a sketch whose points serve as hole centres,
 * then the holes, since the later placements need the finished top face and its edges. Plain
 * numbers are in centimetres, while text such as "10 mm" carries its own unit.
 */
#include "features/placed/holes_scene.h"

#include "app/sketch_builder.h"
#include "idl/components.h"
#include "idl/features/extents.h"
#include "idl/features/placed/hole.h"
#include "idl/sketch/planar_sketch.h"
#include "idl/topology.h"
#include "support/late.h"
#include "support/solids.h"
#include "support/test_document.h"

Scene HolesScene() {
  const TestDocument part = NewPart();
  const Late script(part.Script());
  const CComPtr<CKxApplication> application = RunningHost();
  const Late host(application.p);
  AddBlock(part, 4, 4, 2);
  // The sketch plane is raised by the block's height of 2, so its points lie on the top.
  const Late sketch(
      part.Wrap<PlanarSketch>(KxSeedPlanarSketch(part, ZmGeMatrix3d::translation({0, 0, 2}))));
  const Late points = sketch(L"SketchPoints");
  // Each call adds a sketch point and returns it in a new collection, the form in which the hole
  // calls take their centres.
  const auto centres = [&](double x, double y) {
    const Late collection = host(L"NewCollection");
    collection(L"Add", points(L"Add", host(L"Point2d", x, y)));
    return collection;
  };
  const Late holes = script(L"PartFeatures")(L"HoleFeatures");
  const Late tapped =
      holes(L"AddThroughAllHole1", centres(1, 1), L"10 mm", LONG{kDefaultExtentDirection});
  tapped.Put(L"ThreadInfo", holes(L"CreateStandardThreadInfoFromTable", false, L"M", L"M10x1.5",
                                  L"6H", true, CComVariant()));
  holes(L"AddDistanceHole2", centres(3, 1), L"8 mm", 1.0, LONG{kDefaultExtentDirection}, L"12 mm",
        L"3 mm");
  const Late planes = script(L"WorkPlanes");
  const Late floor = planes(L"AddByPlaneAndOffset", planes(L"Item", 3), 0.5, false);
  holes(L"AddToHole3", centres(2, 3), L"6 mm", floor, false, L"12 mm", L"90 deg",
        LONG{kFlatDrillPoint});
  // One more, 1 from the top's edge along y = 0 and 5 mm from its edge along x = 4.
  const Late top = script(L"SurfaceBodies")(L"Item", 1)(L"Faces")(L"Item", 2);
  const Late edges = top(L"Edges");
  // The point agrees with both distances: 25 mm is y = 2.5, and 5 mm from x = 4 is x = 3.5.
  holes(L"AddThroughAllHole1",
        holes(L"CreateLinearPlacement", top, edges(L"Item", 1), L"25 mm", edges(L"Item", 2),
              L"5 mm", host(L"Point", 3.5, 2.5, 2)),
        L"4 mm", LONG{kDefaultExtentDirection});
  // And a placement on the top, concentric with a hole's rim there, that no hole uses yet.
  CComPtr<IDispatch> rim;
  const Late rims = top(L"Edges");
  // Items count from 1, and the search ends at the first circular edge.
  for (LONG index = 1; !rim && index <= rims(L"Count").Integer(); ++index) {
    const Late edge = rims(L"Item", index);
    if (edge(L"CurveType").Integer() == kCircleCurve)
      rim = edge.Object();
  }
  const Late concentric = holes(L"CreateConcentricPlacement", top, Late(rim));
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 10, 0, 0);
  return {{part, assembly}, {occurrence, concentric.Object().p}};
}
