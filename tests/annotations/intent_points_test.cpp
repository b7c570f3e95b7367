/*
 * Checks which point a geometry intent stands for, and which points it accepts. An intent pairs a
 * piece of geometry with an optional place: a named end, a fraction along an edge, or a point. A
 * place that is a point is judged when the intent is created, while an intent that names no point
 * at all is refused only when its Point is read. The last test carries an intent into a leader,
 * which finds its own end on the surface.
 */
#include <cmath>

#include "annotations/annotation_test.h"
#include "geomlibx/surfaces.h"
#include "idl/geometry_intent.h"
#include "modelquery/primitives.h"
#include "support/points.h"
#include "support/solids.h"

namespace {

// The point that an intent names, as an annotation's anchor takes it.
class IntentPointsTest : public AnnotationTest {
 protected:
  // The default empty variant stands for no place given. Such an intent can be made, but it has a
  // point only if the geometry is itself one, like a vertex.
  Late Intent(const Late& geometry, const CComVariant& place = CComVariant()) const {
    return Document()(L"CreateGeometryIntent", geometry, place);
  }
  static ZmGePoint3d PointOf(const Late& point) {
    return {point(L"X").Number(), point(L"Y").Number(), point(L"Z").Number()};
  }
  // The top face's first edge.
  const Late edge_ = block_(L"Faces")(L"Item", LONG{2})(L"Edges")(L"Item", LONG{1});
};

TEST_F(IntentPointsTest, AnEdgeNamesItsEndsAndFractions) {
  const ZmGePoint3d start = PointOf(edge_(L"StartVertex")(L"Point"));
  const ZmGePoint3d stop = PointOf(edge_(L"StopVertex")(L"Point"));
  // The edge must lie at height 4, since the check of the fraction below takes that height for
  // granted.
  ASSERT_NEAR(start.z, 4, 1e-12);
  EXPECT_THAT(PointOf(Intent(edge_, LONG{kStartPointIntent})(L"Point")),
              IsPoint(start.x, start.y, start.z));
  EXPECT_THAT(PointOf(Intent(edge_, LONG{kEndPointIntent})(L"Point")),
              IsPoint(stop.x, stop.y, stop.z));
  // The fraction runs from the start vertex: along an edge from x = 0 to x = 4, 0.25 would give x
  // = 1.
  EXPECT_THAT(PointOf(Intent(edge_, 0.25)(L"Point")),
              IsPoint(start.x + (stop.x - start.x) / 4, start.y + (stop.y - start.y) / 4, 4));
  // A straight edge has no centre; nor does it name a point without a place.
  EXPECT_HR(Intent(edge_, LONG{kCenterPointIntent})(L"Point").Result(), E_FAIL);
  EXPECT_HR(Intent(edge_)(L"Point").Result(), E_FAIL);
}

TEST_F(IntentPointsTest, AVertexOrAGivenPointIsThePoint) {
  const Late vertex = edge_(L"StartVertex");
  const ZmGePoint3d at = PointOf(vertex(L"Point"));
  EXPECT_THAT(PointOf(Intent(vertex)(L"Point")), IsPoint(at.x, at.y, at.z));
  const Late top = block_(L"Faces")(L"Item", LONG{2});
  const CComVariant given(Late(host_.p)(L"Point", 1.0, 2.0, 4.0).Object());
  EXPECT_THAT(PointOf(Intent(top, given)(L"Point")), IsPoint(1, 2, 4));
  // A face without a place names no single point, so the reading fails as it does for an edge.
  EXPECT_HR(Intent(top)(L"Point").Result(), E_FAIL);
}

// A point must lie on its geometry, as near as relations are judged; through an occurrence, in
// the space that it is seen in.
TEST_F(IntentPointsTest, APointOffItsGeometryIsRefused) {
  const Late top = block_(L"Faces")(L"Item", LONG{2});
  const Late vertex = edge_(L"StartVertex");
  const ZmGePoint3d corner = PointOf(vertex(L"Point"));
  const auto at = [&](double x, double y, double z) {
    return CComVariant(Late(host_.p)(L"Point", x, y, z).Object());
  };
  const Late sketch =
      Document()(L"Sketches")(L"Add", Document()(L"WorkPlanes")(L"Item", L"XZ Plane"));
  const auto flat = [&](double x, double y) { return Late(host_.p)(L"Point2d", x, y); };
  const Late line = sketch(L"SketchLines")(L"AddByTwoPoints", flat(0, 0), flat(4, 0));
  const Late circle = sketch(L"SketchCircles")(L"AddByCenterRadius", flat(10, 10), 2.0);
  const Late sketchPoint = sketch(L"SketchPoints")(L"Add", flat(7, 7));
  // Where a place of the sketch lies in the part.
  const auto onSketch = [&](double x, double y) {
    const ZmGePoint3d model = PointOf(sketch(L"SketchPoints")(L"Add", flat(x, y))(L"Geometry3d"));
    // The offset goes along y, which is the normal of the XZ plane, so any dy but zero leaves the
    // sketch's plane. The model point is captured by value because the returned function outlives
    // this call.
    return [=](double dy) { return at(model.x, model.y + dy, model.z); };
  };
  const Late workPoint = Document()(L"WorkPoints")(L"AddFixed", at(1, 2, 3));
  const Late route = Document()(L"Sketches3D")(L"Add")(L"SketchLines3D")(L"AddByTwoPoints",
                                                                         at(0, 0, 9), at(4, 4, 9));
  const Late axis = Document()(L"WorkAxes")(L"Item", L"X Axis");
  const Late plane = Document()(L"WorkPlanes")(L"Item", L"YZ Plane");
  // Most cases come in pairs, one on the geometry and one off it. An offset of 1e-9 is within
  // tolerance and one of 0.01 is not. Sketch lines stop at their ends, so 8 along a line of length
  // 4 is refused, while the work axis and work plane go on without end. A circle is its curve
  // alone: (12, 10) is 2 from the centre and passes, the centre itself does not.
  const struct {
    const wchar_t* name;
    Late geometry;
    CComVariant point;
    HRESULT expected;
  } kCases[] = {
      {L"at the middle of a sketch line", line, onSketch(2, 0)(0), S_OK},
      {L"beyond a sketch line's end", line, onSketch(8, 0)(0), E_INVALIDARG},
      {L"beside a sketch line, off its sketch's plane", line, onSketch(2, 0)(0.01), E_INVALIDARG},
      {L"at a sketch point", sketchPoint, onSketch(7, 7)(0), S_OK},
      {L"beside a sketch point", sketchPoint, onSketch(7, 7.01)(0), E_INVALIDARG},
      {L"on a sketch circle", circle, onSketch(12, 10)(0), S_OK},
      {L"at a sketch circle's centre", circle, onSketch(10, 10)(0), E_INVALIDARG},
      {L"on a 3D sketch line", route, at(1, 1, 9), S_OK},
      {L"beyond a 3D sketch line's end", route, at(5, 5, 9), E_INVALIDARG},
      {L"at a work point", workPoint, at(1, 2, 3), S_OK},
      {L"beside a work point", workPoint, at(1, 2, 3.01), E_INVALIDARG},
      {L"far along a work axis", axis, at(50, 0, 0), S_OK},
      {L"off a work axis", axis, at(0, 5, 5), E_INVALIDARG},
      {L"on a work plane", plane, at(0, 30, -7), S_OK},
      {L"off a work plane", plane, at(1, 3, 3), E_INVALIDARG},
      {L"on the face", top, at(1, 2, 4), S_OK},
      {L"on the face within tolerance", top, at(1, 2, 4 + 1e-9), S_OK},
      {L"96 cm above the face", top, at(1, 2, 100), E_INVALIDARG},
      {L"in the face's plane, 96 cm off it", top, at(100, 2, 4), E_INVALIDARG},
      {L"at the vertex", vertex, at(corner.x, corner.y, corner.z), S_OK},
      {L"beside the vertex", vertex, at(corner.x, corner.y, corner.z + 0.01), E_INVALIDARG},
      {L"off the edge", edge_, at(corner.x, corner.y, corner.z + 0.01), E_INVALIDARG},
  };
  for (const auto& test : kCases) {
    // Creating the intent is what is judged here; its Point is never read.
    EXPECT_HR(Intent(test.geometry, test.point).Result(), test.expected) << test.name;
  }
  const ZmGePoint3d stop = PointOf(edge_(L"StopVertex")(L"Point"));
  // The middle of the edge, as the mean of its two ends, is the accepted counterpart to the
  // refused point just off the edge.
  EXPECT_OK(Intent(edge_, at((corner.x + stop.x) / 2, (corner.y + stop.y) / 2, 4)).Result());

  const TestDocument assembly = NewAssembly();
  // The part is moved by 10 along x, so its point (1, 2, 4) is seen at (11, 2, 4) in the assembly.
  // Points given with the proxy are measured there.
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 10, 0, 0);
  const Late seen(ProxyOf<IDispatch>(top.Object(), occurrence));
  const Late placed(assembly.Script());
  EXPECT_OK(placed(L"CreateGeometryIntent", seen, at(11, 2, 4)).Result());
  EXPECT_HR(placed(L"CreateGeometryIntent", seen, at(1, 2, 4)).Result(), E_INVALIDARG)
      << "on the face in the part's space, 10 cm off it where it is seen";
  EXPECT_HR(placed(L"CreateGeometryIntent", seen, at(11, 2, 40)).Result(), E_INVALIDARG);
  // A face of another assembly's occurrence is none of this one's.
  const TestDocument other = NewAssembly();
  EXPECT_HR(Late(other.Script())(L"CreateGeometryIntent", seen).Result(), E_INVALIDARG);
  // Even the part that owns the face refuses it as seen through an occurrence. That proxy has
  // meaning only in the assembly that holds the occurrence.
  EXPECT_HR(Document()(L"CreateGeometryIntent", seen).Result(), E_INVALIDARG);
}

// A leader ends on a cylinder's side halfway up it, on the surface.
TEST_F(IntentPointsTest, ALeaderEndsOnACylindersSide) {
  // The axis stands at x = 10, y = 0 and runs up z, with radius 2 and height 6.
  const ZmGePlane base(ZmGePoint3d(10, 0, 0), ZmGeVector3d(1, 0, 0), ZmGeVector3d(0, 1, 0));
  RDxBody* cylinder = AddSolid(part_, MIxMakeCylinder(base, 2, 6));
  ASSERT_NE(cylinder, nullptr);
  CComPtr<IDispatch> round;
  for (const MIxFACE& face : PartsOf<MIxFACE>(cylinder)) {
    // The flat ends have no round surface, so the loop is left with the cylinder's side.
    if (face.RoundSurface()) {
      round = ObjectOf<IDispatch>(part_, face);
    }
  }
  ASSERT_NE(round, nullptr);
  const Late side(round);
  const Late points = Late(host_.p)(L"NewCollection");
  // The points go in order from the leader's start to its end. The start is a plain point outside
  // the cylinder, and the last entry is an intent with no place, so the leader must choose the
  // spot itself.
  ASSERT_OK(points(L"Add", Late(host_.p)(L"Point", 10.0, 6.0, 3.0)).Result());
  ASSERT_OK(points(L"Add", Intent(side)).Result());
  const Late plane =
      Annotations()(L"CreateAnnotationPlaneDefinition", block_(L"Faces")(L"Item", LONG{2}));
  const Late leader =
      Annotations()(L"LeaderNotes")(L"CreateDefinition", points, L"x", plane)(L"Leader");
  // Nodes are counted from 1, so with two points the second is the end.
  const ZmGePoint3d end = PointOf(leader(L"AllNodes")(L"Item", LONG{2})(L"Position"));
  // The distance is taken from the axis, hence the 10 subtracted from x. It must equal the radius
  // 2, wherever around the side the leader lands, and the height must be 3, half of 6.
  EXPECT_NEAR(std::hypot(end.x - 10, end.y), 2, 1e-9);
  EXPECT_NEAR(end.z, 3, 1e-9);
}

}  // namespace
