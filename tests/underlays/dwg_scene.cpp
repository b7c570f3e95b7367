/*
 * Builds a scene of a drawing underlay in a part, together with the same underlay seen through an
 * occurrence in an assembly. The drawing is seeded first, because the definition is created from
 * its file name. One walk then runs over the underlay and again over its proxy, collecting the
 * objects it passes in the same order.
 */
#include "underlays/dwg_scene.h"

#include <numbers>

#include "dwgsvc/seed.h"
#include "support/late.h"

namespace {

constexpr double kPi = std::numbers::pi;

// A drawing with an entity of every kind, and a polyline of a piece of every kind.
void SeedSceneDrawing() {
  KxDwgDrawing& drawing = KxSeedDwgDrawing(L"scene.dwg", {L"Walls", L"Doors"});
  auto& root = drawing.Block(KxDwgDrawing::kRootBlock);
  root.push_back(KxDwgLineRecord(L"Line", {0, 0, 0}, {4, 0, 0}));
  root.push_back(KxDwgArcRecord(L"Arc", {1, 1, 0}, 1, 0, kPi / 2));
  root.push_back(KxDwgEllipticalArcRecord(L"Ellipse", {0, 0, 0}, 2, 1, 0, kPi));
  root.push_back(KxDwgPointRecord(L"Point", {1, 2, 3}));
  root.push_back(KxDwgSplineRecord(L"Spline", {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}}));
  // The pieces join end to end: the line ends at (1, 0, 0), the arc runs from there to (2, 1, 0),
  // the elliptical arc to (4, 1, 0), and the spline starts at that point.
  const std::vector<KxDwgRecord> pieces = {
      KxDwgLineRecord(L"", {0, 0, 0}, {1, 0, 0}),
      KxDwgArcRecord(L"", {1, 1, 0}, 1, -kPi / 2, 0),
      KxDwgEllipticalArcRecord(L"", {3, 1, 0}, 1, 0.5, kPi, 0),
      KxDwgSplineRecord(L"", {{4, 1, 0}, {5, 2, 0}, {6, 1, 0}}),
  };
  root.push_back(KxDwgComplexRecord(L"Polyline", KxDwgRecordType::kPolyline, pieces));
  root.push_back(KxDwgComplexRecord(L"Polyline2D", KxDwgRecordType::kPolyline2D, pieces));
  root.push_back(KxDwgComplexRecord(L"Polyline3D", KxDwgRecordType::kPolyline3D, pieces));
  root.push_back(KxDwgComplexRecord(L"Proxy", KxDwgRecordType::kPloxSupportedProxy, pieces));
  // The reference finds its block by name, so the block can be filled after it.
  root.push_back(KxDwgBlockReferenceRecord(L"Door", L"DoorBlock",
                                           ZmGeMatrix3d::translation(ZmGeVector3d(10, 0, 0))));
  drawing.Block(L"DoorBlock").push_back(KxDwgArcRecord(L"Swing", {0, 0, 0}, 1, 0, kPi / 2));
}

// The objects under an underlay, seen directly or through an occurrence.
void AddUnderlayObjects(const Late& underlay, std::vector<CComPtr<IUnknown>>& objects) {
  // Checks the call, stores a counted reference and hands the object back, so that calls nest: the
  // inner keep stores a list and the outer one its first item. A failed check does not stop the
  // walk.
  const auto keep = [&](const Late& object) {
    EXPECT_OK(object.Result());
    objects.emplace_back(object.Object().p);
    return object;
  };
  keep(underlay);
  const Late root = keep(underlay(L"RootBlockDefinition"));
  // Item 1 must exist in these lists, so the root block needs an entity of the matching kind for
  // each name here.
  for (const wchar_t* list :
       {L"Arcs", L"EllipticalArcs", L"Lines", L"Points", L"Splines", L"Polylines2D", L"Polylines3D",
        L"PloxSupportedProxies", L"Entities"}) {
    keep(keep(root(list))(L"Item", LONG{1}));
  }
  const Late reference = keep(keep(root(L"BlockReferences"))(L"Item", LONG{1}));
  keep(keep(reference(L"Definition"))(L"Arcs"));
  const Late polyline = keep(keep(root(L"Polylines"))(L"Item", LONG{1}));
  keep(keep(polyline(L"Entities"))(L"Item", LONG{1}));
  const Late segments = keep(polyline(L"Segments"));
  // The bound is the number of pieces seeded in the polyline and has to change with it.
  for (LONG index = 1; index <= 4; ++index)
    keep(segments(L"Item", index));
  keep(underlay(L"Definition"));
  for (const wchar_t* work : {L"XYPlane", L"XAxis", L"OriginPoint"})
    keep(underlay(work));
}

}  // namespace

Scene DwgUnderlaysScene() {
  SeedSceneDrawing();
  const TestDocument part = NewPart();
  const Late components = Late(part.Script())(L"ReferenceComponents")(L"ImportedComponents");
  const Late transient = components(L"CreateDefinition", L"scene.dwg");
  const Late underlay = components(L"Add", transient);
  EXPECT_OK(underlay.Result());
  const Late layers = underlay(L"Layers");

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 0, 0, 5);
  // The proxy is made from the underlay's own node and the occurrence, which stands 5 up in the
  // assembly.
  const Late proxy =
      Late(part.Wrap<IDispatch>(NodeOf<RDxDwgUnderlayGenerator>(underlay.Object()), occurrence));

  // These four are taken once, from the part, since the walk below does not visit them.
  Scene scene = {{part, assembly},
                 {components.Object().p, transient.Object().p, layers.Object().p,
                  layers(L"Item", LONG{1}).Object().p}};
  AddUnderlayObjects(underlay, scene.objects);
  AddUnderlayObjects(proxy, scene.objects);
  return scene;
}
