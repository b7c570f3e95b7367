/*
 * Builds a sheet-metal part by named script calls, one feature after another, and gives back the
 * part with three extent objects. The order counts: both flanges take their edges from the face
 * feature, and the cut is added once both flanges stand. The extents are read from the definitions
 * of the made features, not from the definitions that were passed in.
 */
#include "features/sheetmetal/sheet_extents_scene.h"

#include "idl/collections.h"
#include "idl/features/extents.h"
#include "support/late.h"
#include "support/test_document.h"

Scene SheetExtentsScene() {
  const TestDocument part = NewSheetMetalPart();
  const Late script(part.Script());
  const CComPtr<CKxApplication> application = RunningHost();
  const Late host(application.p);
  const Late plane = script(L"WorkPlanes")(L"Item", L"XY Plane");
  // Two opposite corners give the rectangle, and each call draws it in a new sketch on the XY
  // plane.
  const auto profile = [&](double x0, double y0, double x1, double y1) {
    const Late sketch = script(L"Sketches")(L"Add", plane);
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", host(L"Point2d", x0, y0),
                           host(L"Point2d", x1, y1));
    return sketch(L"Profiles")(L"AddRegionProfile");
  };
  const Late features = script(L"PartFeatures");
  const Late faces = features(L"FaceFeatures");
  const Late face = faces(L"Add", faces(L"CreateFaceFeatureDefinition", profile(0, 0, 4, 2)));
  // Looks the face up again at each call, so the second flange gets its edge from the part as it
  // is after the first.
  const auto topEdge = [&](LONG index) {
    const Late edges = host(L"NewEdgeCollection", LONG{kPlainEdgeCollection});
    edges(L"Add", face(L"Faces")(L"Item", 2)(L"Edges")(L"Item", index));
    return edges;
  };
  const Late flanges = features(L"FlangeFeatures");
  const Late toPoint = flanges(L"CreateFlangeDefinition", topEdge(1), L"90 deg", 1.0);
  toPoint(L"SetToHeightExtent", script(L"WorkPoints")(L"Item", 1), 0.5);
  const Late toPointFlange = flanges(L"Add", toPoint);
  const Late legacy = flanges(L"CreateFlangeDefinition", topEdge(3), L"90 deg", 1.0);
  legacy(L"SetLegacyDistanceHeightExtent", 1.5, LONG{kDefaultExtentDirection}, LONG{0x12701});
  // The model keeps a height of the older kind only at some bend positions.
  legacy.Put(L"BendPosition", LONG{0x12504});
  const Late legacyFlange = flanges(L"Add", legacy);
  const Late cuts = features(L"CutFeatures");
  const Late across = cuts(L"CreateCutDefinition", profile(1, 0.5, 2, 1));
  across(L"SetCutAcrossBendsExtent", 0.1);
  const Late cut = cuts(L"Add", across);
  // The test of this scene finds the extents by their place: height to a point, height of the
  // older kind, cut across bends.
  return {{part},
          {toPointFlange(L"Definition")(L"HeightExtent").Object().p,
           legacyFlange(L"Definition")(L"HeightExtent").Object().p,
           cut(L"Definition")(L"Extent").Object().p}};
}
