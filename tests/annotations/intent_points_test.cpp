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
  ASSERT_NEAR(start.z, 4, 1e-12);
  EXPECT_THAT(PointOf(Intent(edge_, LONG{kStartPointIntent})(L"Point")),
              IsPoint(start.x, start.y, start.z));
  EXPECT_THAT(PointOf(Intent(edge_, LONG{kEndPointIntent})(L"Point")),
              IsPoint(stop.x, stop.y, stop.z));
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
  EXPECT_HR(Intent(top)(L"Point").Result(), E_FAIL);
}

// A point must lie on its geometry, as near as relations are judged; through an occurrence, in
// the space of the part or the one that it is seen in.
TEST_F(IntentPointsTest, APointOffItsGeometryIsRefused) {
  const Late top = block_(L"Faces")(L"Item", LONG{2});
  const Late vertex = edge_(L"StartVertex");
  const ZmGePoint3d corner = PointOf(vertex(L"Point"));
  const auto at = [&](double x, double y, double z) {
    return CComVariant(Late(host_.p)(L"Point", x, y, z).Object());
  };
  const struct {
    const wchar_t* name;
    Late geometry;
    CComVariant point;
    HRESULT expected;
  } kCases[] = {
      {L"on the face", top, at(1, 2, 4), S_OK},
      {L"on the face within tolerance", top, at(1, 2, 4 + 1e-9), S_OK},
      {L"96 cm above the face", top, at(1, 2, 100), E_INVALIDARG},
      {L"in the face's plane, 96 cm off it", top, at(100, 2, 4), E_INVALIDARG},
      {L"at the vertex", vertex, at(corner.x, corner.y, corner.z), S_OK},
      {L"beside the vertex", vertex, at(corner.x, corner.y, corner.z + 0.01), E_INVALIDARG},
      {L"off the edge", edge_, at(corner.x, corner.y, corner.z + 0.01), E_INVALIDARG},
  };
  for (const auto& test : kCases) {
    EXPECT_HR(Intent(test.geometry, test.point).Result(), test.expected) << test.name;
  }
  const ZmGePoint3d stop = PointOf(edge_(L"StopVertex")(L"Point"));
  EXPECT_OK(Intent(edge_, at((corner.x + stop.x) / 2, (corner.y + stop.y) / 2, 4)).Result());

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 10, 0, 0);
  const Late seen(ProxyOf<IDispatch>(top.Object(), occurrence));
  const Late placed(assembly.Script());
  EXPECT_OK(placed(L"CreateGeometryIntent", seen, at(11, 2, 4)).Result());
  EXPECT_OK(placed(L"CreateGeometryIntent", seen, at(1, 2, 4)).Result());
  EXPECT_HR(placed(L"CreateGeometryIntent", seen, at(11, 2, 40)).Result(), E_INVALIDARG);
  // A face of another assembly's occurrence is none of this one's.
  const TestDocument other = NewAssembly();
  EXPECT_HR(Late(other.Script())(L"CreateGeometryIntent", seen).Result(), E_INVALIDARG);
  EXPECT_HR(Document()(L"CreateGeometryIntent", seen).Result(), E_INVALIDARG);
}

// A leader ends on a cylinder's side halfway up it, on the surface.
TEST_F(IntentPointsTest, ALeaderEndsOnACylindersSide) {
  const ZmGePlane base(ZmGePoint3d(10, 0, 0), ZmGeVector3d(1, 0, 0), ZmGeVector3d(0, 1, 0));
  RDxBody* cylinder = AddSolid(part_, MIxMakeCylinder(base, 2, 6));
  ASSERT_NE(cylinder, nullptr);
  CComPtr<IDispatch> round;
  for (const MIxFACE& face : PartsOf<MIxFACE>(cylinder)) {
    if (face.RoundSurface()) {
      round = ObjectOf<IDispatch>(part_, face);
    }
  }
  ASSERT_NE(round, nullptr);
  const Late side(round);
  const Late points = Late(host_.p)(L"NewCollection");
  ASSERT_OK(points(L"Add", Late(host_.p)(L"Point", 10.0, 6.0, 3.0)).Result());
  ASSERT_OK(points(L"Add", Intent(side)).Result());
  const Late plane =
      Annotations()(L"CreateAnnotationPlaneDefinition", block_(L"Faces")(L"Item", LONG{2}));
  const Late leader =
      Annotations()(L"LeaderNotes")(L"CreateDefinition", points, L"x", plane)(L"Leader");
  const ZmGePoint3d end = PointOf(leader(L"AllNodes")(L"Item", LONG{2})(L"Position"));
  EXPECT_NEAR(std::hypot(end.x - 10, end.y), 2, 1e-9);
  EXPECT_NEAR(end.z, 3, 1e-9);
}

}  // namespace
