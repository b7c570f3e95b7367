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
