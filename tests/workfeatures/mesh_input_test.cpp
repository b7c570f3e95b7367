/*
 * Checks that work features can be placed on faces, edges and vertices picked on a mesh, and that
 * unsuitable picks are refused. The fixture seeds one small mesh body, and each test turns facets
 * and a point on it into a script object that it passes to the usual Add members.
 */
#include "meshsvc/seed.h"
#include "objpaths/pathed_object.h"
#include "workfeatures/work_feature_test.h"

namespace {

// A part with a mesh body: a roof of two triangles, (0, 0, 2)-(4, 0, 2)-(4, 4, 2) and
// (0, 0, 2)-(4, 4, 2)-(0, 4, 2), and a wall facet (0, 0, 0)-(4, 0, 0)-(4, 0, 2) that stands
// across it.
class MeshInputTest : public WorkFeatureTest {
 protected:
  MeshInputTest() {
    RDxMeshFolder* folder = KxSeedMeshFolder(part_, L"Scan meshes");
    RDxMeshFeature* feature = KxSeedMeshFeature(part_, *folder, L"Roof");
    body_ = KxSeedMeshBody(part_, *feature,
                           {{0, 0, 2}, {4, 0, 2}, {4, 4, 2}, {0, 4, 2}, {0, 0, 0}, {4, 0, 0}},
                           {{0, 1, 2}, {0, 2, 3}, {4, 5, 1}});
  }

  // Goes through the part's object factory, so the pick reaches the Add members as a client's
  // selection would. The type decides whether the facets and the point stand for a face, an edge
  // or a vertex.
  Late Picked(LONG type, std::vector<std::uint32_t> facets, ZmGePoint3d point) const {
    const FBxPathedObject pathed(RDxMeshFBxObject(body_, {std::move(facets), point, 0.01}, type));
    CComPtr<IDispatch> object;
    EXPECT_OK(part_.Factory()->GetObjectFromPathedObject(pathed, KX_IID_AND_OUT(&object)));
    return Late(object.p);
  }

  RDxMeshBody* body_ = nullptr;
};

TEST_F(MeshInputTest, PlanesAxesAndPointsFollowWhatIsPickedOnAMesh) {
  const Late roof = Picked(0x5029400, {0, 1}, {1, 1, 2});
  const Late plane = OffsetPlane(roof, 0.5);
  ASSERT_OK(plane.Result());
  EXPECT_NEAR(plane(L"Plane")(L"RootPoint")(L"Z").Number(), 2.5, 1e-12);

  // The pick lies 0.1 beside the edge from (0, 0, 2) to (4, 0, 2). Either sense of the edge is
  // accepted, hence the absolute value.
  const Late edge = Picked(0x5029500, {0}, {2, 0.1, 2});
  const Late axis = axes_(L"AddByLine", edge);
  ASSERT_OK(axis.Result());
  EXPECT_NEAR(std::abs(axis(L"Line")(L"Direction")(L"X").Number()), 1, 1e-12);
  EXPECT_NEAR(axis(L"Line")(L"RootPoint")(L"Z").Number(), 2, 1e-12);

  const Late corner = Picked(0x5029600, {1}, {0.2, 3.9, 2});
  const Late point = points_(L"AddByPoint", corner);
  ASSERT_OK(point.Result());
  // The pick at (0.2, 3.9, 2) is answered by the nearest corner of facet 1.
  EXPECT_THAT(PositionOf(point), IsPoint(0, 4, 2));

  ASSERT_OK(part_->Undo());
  EXPECT_HR(point(L"Point").Result(), E_FAIL);
}

// Only the members that take a pick on a mesh take one, and a face only where it is flat.
TEST_F(MeshInputTest, PicksThatDoNotFitAreRefused) {
  // Facet 0 lies flat at z = 2 and facet 2 stands upright at y = 0, so together they give no
  // single plane.
  const Late bent = Picked(0x5029400, {0, 2}, {2, 0, 1});
  EXPECT_HR(OffsetPlane(bent, 0.5).Result(), E_INVALIDARG);
  const Late roof = Picked(0x5029400, {0, 1}, {1, 1, 2});
  EXPECT_HR(planes_(L"AddByPlaneAndPoint", roof, origin_).Result(), E_INVALIDARG);
  const Late edge = Picked(0x5029500, {0}, {2, 0.1, 2});
  EXPECT_HR(axes_(L"AddByLineAndPoint", edge, origin_).Result(), E_INVALIDARG);
  EXPECT_HR(points_(L"AddByPoint", edge).Result(), E_INVALIDARG);
  EXPECT_HR(axes_(L"AddByLine", roof).Result(), E_INVALIDARG);

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 10, 0, 0);
  // The same pick places a point when it comes from the part itself; seen through an occurrence it
  // is refused.
  const Late seen(ProxyOf<IDispatch>(Picked(0x5029600, {1}, {0.2, 3.9, 2}).Object(), occurrence));
  EXPECT_HR(points_(L"AddByPoint", seen).Result(), E_INVALIDARG);
}

}  // namespace
