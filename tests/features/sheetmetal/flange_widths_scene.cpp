/*
 * Builds a sheet metal part with one rectangular face and hangs flanges on its edges, so that edge
 * sets with different width extents exist side by side. The edges are looked up by coordinates
 * while the face is still bare, then fed one at a time into flange definitions. The part is also
 * placed in an assembly, and the returned scene carries both documents along with a client-made
 * definition and the placed occurrence.
 */
#include "features/sheetmetal/flange_widths_scene.h"

#include <cmath>

#include "idl/collections.h"
#include "support/late.h"
#include "support/test_document.h"

namespace {

// The edges of a face of 1 mm sheet at a height, by where they lie.
struct TopEdges {
  // A side stays null when no edge of the face matches it.
  Late left{nullptr}, right{nullptr}, front{nullptr}, back{nullptr};
};

TopEdges FindEdges(const Late& face, double z) {
  TopEdges found;
  // Coordinates come back as floating point, so they are matched within 1e-9 rather than exactly.
  const auto at = [](const Late& point, const wchar_t* axis, double value) {
    return std::abs(point(axis).Number() - value) < 1e-9;
  };
  const Late faces = face(L"Faces");
  for (LONG f = 1; f <= faces(L"Count").Integer(); ++f) {
    const Late edges = faces(L"Item", f)(L"Edges");
    for (LONG e = 1; e <= edges(L"Count").Integer(); ++e) {
      const Late edge = edges(L"Item", e);
      const Late start = edge(L"StartVertex")(L"Point");
      const Late stop = edge(L"StopVertex")(L"Point");
      // Both ends must lie at z, which drops the upright edges at the corners and the outline on
      // the other side of the sheet.
      if (!at(start, L"Z", z) || !at(stop, L"Z", z)) {
        continue;
      }
      // Both ends must share the coordinate: the front edge from (0, 0) to (4, 0) fails both X
      // tests and is caught by Y = 0. An edge met again through a neighbouring face lands in the
      // same slot.
      if (at(start, L"X", 0) && at(stop, L"X", 0)) {
        found.left = edge;
      } else if (at(start, L"X", 4) && at(stop, L"X", 4)) {
        found.right = edge;
      } else if (at(start, L"Y", 0) && at(stop, L"Y", 0)) {
        found.front = edge;
      } else if (at(start, L"Y", 2) && at(stop, L"Y", 2)) {
        found.back = edge;
      }
    }
  }
  return found;
}

}  // namespace

Scene FlangeWidthsScene() {
  const TestDocument part = NewSheetMetalPart();
  const Late script(part.Script());
  const CComPtr<CKxApplication> application = RunningHost();
  const Late host(application.p);
  const Late features = script(L"PartFeatures");
  const Late faces = features(L"FaceFeatures");
  // A face of a 4 by 2 rectangle whose corner is at x0 on the X axis.
  const auto addFace = [&](double x0) {
    const Late sketch = script(L"Sketches")(L"Add", script(L"WorkPlanes")(L"Item", L"XY Plane"));
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", host(L"Point2d", x0, 0.0),
                           host(L"Point2d", x0 + 4, 2.0));
    const Late profile = sketch(L"Profiles")(L"AddRegionProfile");
    return faces(L"Add", faces(L"CreateFaceFeatureDefinition", profile));
  };
  // FindEdges looks for X at 0 and 4, so it fits only a face whose x0 is 0.
  const Late face = addFace(0);
  const TopEdges edges = FindEdges(face, 0.1);
  const TopEdges others = FindEdges(face, 0);

  // Makes a fresh collection per call, so no two edge sets share one.
  const auto collection = [&](const Late& edge) {
    const Late made = host(L"NewEdgeCollection", LONG{kPlainEdgeCollection});
    made(L"Add", edge);
    return made;
  };

  // One flange, a set of each width kind.
  const Late flanges = features(L"FlangeFeatures");
  const Late flange =
      flanges(L"Add", flanges(L"CreateFlangeDefinition", collection(edges.right), L"90 deg", 1.0));
  // The further sets go onto the definition read back from the finished flange, not the one passed
  // to Add.
  const Late definition = flange(L"Definition");
  const Late plane = script(L"WorkPlanes")(L"AddByPlaneAndOffset",
                                           script(L"WorkPlanes")(L"Item", L"XZ Plane"), 1.0);
  definition(L"AddEdgeSet", collection(edges.left))(L"SetCenteredWidthExtent", 1.0);
  definition(L"AddEdgeSet", collection(edges.front))(
      L"SetFromToWidthExtent", edges.front(L"StartVertex"), edges.front(L"StopVertex"));
  const Late backStart = edges.back(L"StartVertex");
  definition(L"AddEdgeSet", collection(edges.back))(L"SetWidthOffsetWidthExtent", 1.0, 0.5,
                                                    backStart, true);
  // This flange takes the right edge at height 0, since the one at 0.1 already carries the first
  // flange.
  const Late second =
      flanges(L"Add", flanges(L"CreateFlangeDefinition", collection(others.right), L"90 deg", 1.0));
  second(L"Definition")(L"SetOffsetWidthExtent", plane, 0.5, others.right(L"StopVertex"), 0.5);

  // A client's definition of two edge sets, one of a width of its own.
  const Late own = flanges(L"CreateFlangeDefinition", collection(edges.left), L"90 deg", 1.0);
  own(L"AddEdgeSet", collection(edges.front))(L"SetCenteredWidthExtent", 1.0);

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 10, 0, 0);
  return {{part, assembly}, {own.Object().p, occurrence.p}};
}
