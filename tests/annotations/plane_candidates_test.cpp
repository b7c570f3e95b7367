/*
 * Tests which planes are proposed for a new annotation when a client names the geometry it belongs
 * to. CreateAnnotationPlaneDefinitions takes the kind of annotation and up to several geometries,
 * and answers with a list of plane definitions. PlanesOf reduces that list to four numbers for
 * each plane, and IsPlane compares them, so a test states its planes and their order in one line.
 * Planar faces, a bare point and geometry that gives no plane are each covered.
 */
#include <array>
#include <cmath>
#include <vector>

#include "annotations/annotation_test.h"
#include "idl/annotations/codes.h"
#include "idl/geometry.h"

namespace {

class PlaneCandidatesTest : public AnnotationTest {
 protected:
  // A block's faces are its bottom, top, front (y = 0), right, back and left.
  Late Face(LONG index) const { return block_(L"Faces")(L"Item", index); }
  Late Axis() const { return Document()(L"WorkAxes")(L"Item", LONG{1}); }
  Late PointAt(double x, double y, double z) const { return Late(host_.p)(L"Point", x, y, z); }
  // VT_ERROR with DISP_E_PARAMNOTFOUND is how Automation marks an optional argument that was left
  // out. It keeps the place of the third geometry, so that the axis after it arrives as the
  // horizontal direction.
  static CComVariant Missing() {
    CComVariant missing;
    missing.vt = VT_ERROR;
    missing.scode = DISP_E_PARAMNOTFOUND;
    return missing;
  }

  // Each candidate's normal and its height along that normal.
  static std::vector<std::array<double, 4>> PlanesOf(const Late& definitions) {
    std::vector<std::array<double, 4>> planes;
    const LONG count = definitions(L"Count").Integer();
    for (LONG index = 1; index <= count; ++index) {
      const Late plane = definitions(L"Item", index)(L"Plane");
      const Late normal = plane(L"Normal");
      const Late root = plane(L"RootPoint");
      const double nx = normal(L"X").Number();
      const double ny = normal(L"Y").Number();
      const double nz = normal(L"Z").Number();
      // The height is the root point projected on the normal, so it does not depend on where in
      // the plane the root lies. The top face with normal (0, 0, 1) and z = 4 gives 4; the bottom
      // with (0, 0, -1) and z = 0 gives 0.
      planes.push_back(
          {nx, ny, nz,
           nx * root(L"X").Number() + ny * root(L"Y").Number() + nz * root(L"Z").Number()});
    }
    return planes;
  }
};

// The sign of the normal counts: a plane facing down does not match one facing up, even at the
// same place.
MATCHER_P4(IsPlane, nx, ny, nz, height, "") {
  return std::abs(arg[0] - nx) < 1e-12 && std::abs(arg[1] - ny) < 1e-12 &&
         std::abs(arg[2] - nz) < 1e-12 && std::abs(arg[3] - height) < 1e-12;
}

// A planar face proposes its own plane; a face met twice, or one coplanar with it, only once.
TEST_F(PlaneCandidatesTest, APlanarFaceProposesItsOwnPlaneOnce) {
  const Late top = Face(2);
  const Late definitions = Annotations()(L"CreateAnnotationPlaneDefinitions",
                                         LONG{kModelLeaderNoteObject}, top, top, Missing(), Axis());
  EXPECT_EQ(definitions(L"Type").Integer(), 0x5023200);
  EXPECT_THAT(PlanesOf(definitions), testing::ElementsAre(IsPlane(0, 0, 1, 4)));
  const Late candidate = definitions(L"Item", LONG{1});
  EXPECT_EQ(candidate(L"Type").Integer(), 0x5023100);
  // A candidate does not name the face it came from, unlike a definition made directly from a
  // face, but it does keep the horizontal direction it was given.
  EXPECT_EQ(candidate(L"PlanarEntity").Object(), nullptr);
  EXPECT_EQ(candidate(L"HorizontalDirectionEntity").Object(), Axis().Object());
  // Index 2 is refused, which confirms that the face given twice left a single entry.
  EXPECT_HR(definitions(L"Item", LONG{2}).Result(), E_INVALIDARG);

  // The top and the bottom face: both planes, in the order given.
  const Late both = Annotations()(L"CreateAnnotationPlaneDefinitions",
                                  LONG{kLinearModelDimensionObject}, Face(2), Face(1));
  EXPECT_THAT(PlanesOf(both), testing::ElementsAre(IsPlane(0, 0, 1, 4), IsPlane(0, 0, -1, 0)));
}

// A point that is no face's gives the three principal planes through it.
TEST_F(PlaneCandidatesTest, APointProposesThePrincipalPlanesThroughIt) {
  // The point is given with a work axis as its geometry, so no face offers a plane of its own.
  const Late intent = Document()(L"CreateGeometryIntent", Axis(), PointAt(3, 0, 0));
  const Late definitions = Annotations()(L"CreateAnnotationPlaneDefinitions",
                                         LONG{kModelSurfaceTextureSymbolObject}, intent);
  // The planes come in the order of normals z, y, x. The point (3, 0, 0) lies at height 0 along z
  // and y, and at height 3 along x.
  EXPECT_THAT(PlanesOf(definitions),
              testing::ElementsAre(IsPlane(0, 0, 1, 0), IsPlane(0, 1, 0, 0), IsPlane(1, 0, 0, 3)));
  // The plane has its origin at the point itself: model point (3, 0, 0) maps to (0, 0) in it.
  const Late plane = definitions(L"Item", LONG{2});
  const Late inPlane = plane(L"ModelToPlanePoint", PointAt(3, 0, 0));
  EXPECT_NEAR(inPlane(L"X").Number(), 0, 1e-12);
  EXPECT_NEAR(inPlane(L"Y").Number(), 0, 1e-12);
}

TEST_F(PlaneCandidatesTest, WhatGivesNoPlaneIsRefused) {
  struct Case {
    LONG type;
    Late geometry;
    HRESULT expected;
  };
  // The error tells the cases apart: E_INVALIDARG for a kind that is no annotation, E_FAIL for a
  // proper request whose geometry yields no plane.
  const Case cases[] = {
      {kModelGeneralNotesObject, Face(2), E_INVALIDARG},  // No kind of annotation.
      {kModelLeaderNoteObject, Axis(), E_FAIL},           // Neither plane nor point.
      {kModelLeaderNoteObject, Face(2)(L"Edges")(L"Item", LONG{1}), E_FAIL},
  };
  for (const Case& test : cases) {
    EXPECT_HR(Annotations()(L"CreateAnnotationPlaneDefinitions", test.type, test.geometry).Result(),
              test.expected);
  }
  // A null geometry counts as a bad argument and not as geometry without a plane, hence
  // E_INVALIDARG. The cast passes it as an object pointer, as a client's empty object would come.
  EXPECT_HR(Annotations()(L"CreateAnnotationPlaneDefinitions", LONG{kModelLeaderNoteObject},
                          static_cast<IDispatch*>(nullptr))
                .Result(),
            E_INVALIDARG);
}

}  // namespace
