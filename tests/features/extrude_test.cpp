/*
 * Extrudes a plate with a round hole and checks the solid against volumes, areas and centroids
 * worked out from the sketch. The fixture draws the sketch and makes its profile; tests then add
 * extrusions either directly by distance or through a definition that is filled in first and
 * passed to Add. Edits go through parameters, the sketch or the feature's live definition, and the
 * mass properties or the range box show whether the solid followed. Undo is expected to restore
 * the earlier solid in one step for each edit.
 */
#include <cmath>
#include <numbers>

#include "features/feature_test.h"
#include "idl/features/extents.h"
#include "idl/features/extrude.h"

namespace {

using std::numbers::pi;

constexpr double kTolerance = 1e-9;

// A plate of 8 by 3 cm on the XY plane with a hole of radius 0.5 at (2, 1.5), and a work axis.
class ExtrudeTest : public FeaturePartTest {
 protected:
  // Draws the rectangle and then the circle on the XY plane. The circle is the sketch's only one,
  // so tests can reach it as Item 1.
  Late Sketch() const {
    const Late sketch = Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", L"XY Plane"));
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(0, 0), Point2(8, 3));
    sketch(L"SketchCircles")(L"AddByCenterRadius", Point2(2, 1.5), 0.5);
    return sketch;
  }

  // The order of these members matters: the profile is built from sketch_, which must already hold
  // its curves.
  const Late sketch_ = Sketch();
  const Late profile_ = sketch_(L"Profiles")(L"AddRegionProfile");
  // The rectangle gives 8 x 3 = 24 and the hole takes away pi x 0.5 x 0.5, leaving about 23.215
  // square centimetres.
  const double area_ = 24 - pi * 0.25;
};

TEST_F(ExtrudeTest, DistanceExtrusionIsATruePrism) {
  const Late feature =
      Extrusions()(L"AddByDistance", profile_, L"2 cm", kDefaultExtentDirection, kNewBodyOperation);
  ASSERT_OK(feature.Result());
  EXPECT_EQ(feature(L"Type").Integer(), kExtrudeFeatureObject);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 2 * area_, kTolerance);
  // The hole takes out its share of the centroid and of the surface.
  const double moment = 2 * (24 * 4 - pi * 0.25 * 2);
  // The hole sits at x = 2, left of the plate's middle at x = 4, so the centroid moves right:
  // about 188.858 / 46.429 = 4.068.
  EXPECT_NEAR(Mass()(L"CenterOfMass")(L"X").Number(), moment / (2 * area_), kTolerance);
  EXPECT_NEAR(Mass()(L"CenterOfMass")(L"Z").Number(), 1, kTolerance);
  // Two caps, plus the walls: the outer perimeter of 22 and the hole's circumference 2 x pi x 0.5
  // = pi, both times the height of 2.
  const double surface = 2 * area_ + 2 * (22 + pi * 1.0);
  EXPECT_NEAR(Mass()(L"Area").Number(), surface, kTolerance);

  // Two caps, four flat sides and one wall of the hole. The five faces of type 2 below are the
  // sides and that wall.
  EXPECT_EQ(feature(L"Faces")(L"Count").Integer(), 2 + 4 + 1);
  EXPECT_EQ(feature(L"GetFacesType0")(L"Count").Integer(), 1);
  EXPECT_EQ(feature(L"GetFacesType2")(L"Count").Integer(), 5);
  // The box shape has 12 edges and the hole adds one circle on each cap, 14 in all; a seam edge
  // along the hole would break this count.
  EXPECT_EQ(feature(L"SurfaceBody")(L"Edges")(L"Count").Integer(), 4 * 3 + 2);
}

TEST_F(ExtrudeTest, FollowsItsParameterAndItsSketchAndUndoes) {
  Part()(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Depth", L"2 cm", L"mm");
  const Late feature = Extrusions()(L"AddByDistance", profile_, L"Depth", kDefaultExtentDirection,
                                    kNewBodyOperation);
  ASSERT_OK(feature.Result());
  const Late depth = Part()(L"Parameters")(L"UserParameters")(L"Item", L"Depth");
  // The extrusion was given the parameter's name and not its value, so the new expression has to
  // rebuild the solid with no call on the feature.
  ASSERT_OK(depth.Put(L"Expression", L"5 cm"));
  EXPECT_NEAR(Mass()(L"Volume").Number(), 5 * area_, kTolerance);
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_NEAR(Mass()(L"Volume").Number(), 2 * area_, kTolerance);

  // With radius 1 the hole takes pi from the 24, while the height stays 2. This shows that the
  // profile follows its sketch.
  ASSERT_OK(sketch_(L"SketchCircles")(L"Item", 1).Put(L"Radius", 1.0));
  EXPECT_NEAR(Mass()(L"Volume").Number(), 2 * (24 - pi), kTolerance);
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_NEAR(Mass()(L"Volume").Number(), 2 * area_, kTolerance);
}

TEST_F(ExtrudeTest, ItsFacesPlaceSketchesAndWorkPlanes) {
  const Late feature =
      Extrusions()(L"AddByDistance", profile_, 2.0, kDefaultExtentDirection, kNewBodyOperation);
  const Late top = feature(L"GetFacesType1")(L"Item", 1);
  const Late plane = Part()(L"WorkPlanes")(L"AddByPlaneAndOffset", top, 1.0, false);
  ASSERT_OK(plane.Result());
  // The top lies at z = 2 and the offset adds 1 along its outward side, so the plane's root is at
  // z = 3.
  EXPECT_NEAR(plane(L"Plane")(L"RootPoint")(L"Z").Number(), 3, kTolerance);
  EXPECT_OK(Part()(L"Sketches")(L"Add", top).Result());
}

TEST_F(ExtrudeTest, ReversedSymmetricAndTwoSidedDistances) {
  struct Case {
    PartFeatureExtentDirectionEnum direction;
    double second;  // 0 for one direction.
    double low;
  };
  // The 2 cm run from 0 to -2 when reversed and from -1 to 1 when symmetric. With a second
  // distance of 1 they run from -1 to 2, so only the lower end is compared.
  for (const Case& test :
       {Case{kReversedExtentDirection, 0, -2}, Case{kSymmetricExtentDirection, 0, -1},
        Case{kDefaultExtentDirection, 1, -1}}) {
    const Late definition = Extrusions()(L"CreateDefinition", profile_, kNewBodyOperation);
    ASSERT_OK(definition(L"UseDistance", 2.0, test.direction).Result());
    if (test.second > 0) {
      ASSERT_OK(definition(L"UseSecondDistance", test.second).Result());
    }
    const Late feature = Extrusions()(L"Add", definition);
    ASSERT_OK(feature.Result());
    EXPECT_NEAR(feature(L"RangeBox")(L"MinPoint")(L"Z").Number(), test.low, kTolerance);
    ASSERT_OK(feature(L"ApplyThreeFlagOperation").Result());
  }
}

TEST_F(ExtrudeTest, TheSecondClientsRoad) {
  const Late definition = Extrusions()(L"CreateDefinition", profile_, kNewBodyOperation);
  EXPECT_EQ(definition(L"GetExtentKind").Integer(), kDistanceExtent);
  // The length is given in millimetres, but values are read back in centimetres, hence the 2.5
  // below.
  ASSERT_OK(definition(L"UseDistance", L"25 mm", kReversedExtentDirection).Result());
  const Late feature = Extrusions()(L"Add", definition);
  ASSERT_OK(feature.Result());
  EXPECT_EQ(feature(L"Type").Integer(), kExtrudeFeatureObject);
  EXPECT_EQ(Extrusions()(L"Count").Integer(), 1);
  EXPECT_EQ(Extrusions()(L"Item", 1).Object(), feature.Object());
  EXPECT_EQ(feature(L"GetOperation").Integer(), kNewBodyOperation);
  EXPECT_NEAR(feature(L"Parameters")(L"Item", 1)(L"Value").Number(), 2.5, kTolerance);
  const Late extent = feature(L"GetExtent");
  EXPECT_EQ(extent(L"Direction").Integer(), kReversedExtentDirection);
  EXPECT_NEAR(extent(L"Distance")(L"Value").Number(), 2.5, kTolerance);
  // A one-sided extrusion has no second extent, and asking for it fails.
  EXPECT_HR(feature(L"GetSecondExtent").Result(), E_FAIL);

  const Late live = feature(L"Definition");
  // This definition belongs to the feature, so the call changes the solid at once: 2.5 + 1 gives a
  // height of 3.5. The second side runs opposite to the first, so its direction is the default one
  // while the first stays reversed.
  ASSERT_OK(live(L"UseSecondDistance", 1.0).Result());
  EXPECT_TRUE(feature(L"GetTwoSided").Flag());
  EXPECT_EQ(feature(L"GetSecondExtentKind").Integer(), kDistanceExtent);
  const Late second = live(L"GetSecondExtent");
  EXPECT_EQ(second(L"Type").Integer(), kDistanceExtentObject);
  EXPECT_NEAR(second(L"Distance")(L"Value").Number(), 1.0, kTolerance);
  EXPECT_EQ(second(L"Direction").Integer(), kDefaultExtentDirection);
  EXPECT_EQ(extent(L"Direction").Integer(), kReversedExtentDirection);
  EXPECT_TRUE(IsSameObject(feature(L"GetSecondExtent").Object(), second.Object()));
  EXPECT_NEAR(Mass()(L"Volume").Number(), 3.5 * area_, kTolerance);

  // The copy is detached: editing it leaves the feature at its distance until SetDefinition hands
  // the copy over. That replaces the whole definition, so the second side goes as well.
  const Late copy = live(L"CopyToTransient");
  ASSERT_OK(copy.Result());
  ASSERT_OK(copy(L"UseThroughAll", kSymmetricExtentDirection).Result());
  EXPECT_EQ(feature(L"GetExtentKind").Integer(), kDistanceExtent);
  ASSERT_OK(feature(L"SetDefinition", copy).Result());
  EXPECT_EQ(feature(L"GetExtentKind").Integer(), kThroughAllExtent);
  EXPECT_FALSE(feature(L"GetTwoSided").Flag());
  // With this extent the volume can no longer be read. The edit itself still succeeded and can be
  // undone, which brings back the height of 3.5.
  EXPECT_TRUE(FAILED(Mass()(L"Volume").Result()));
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_NEAR(Mass()(L"Volume").Number(), 3.5 * area_, kTolerance);
}

TEST_F(ExtrudeTest, RefusedValuesLeaveTheDefinitionAndTheModelAsTheyWere) {
  const Late definition = Extrusions()(L"CreateDefinition", profile_, kNewBodyOperation);
  ASSERT_OK(definition(L"UseDistance", 2.5, kDefaultExtentDirection).Result());
  // Neither negative distance may leave a trace. The later volume of 3 x area_ shows that no
  // second side was added and that only the accepted 3 cm counts.
  EXPECT_EQ(definition(L"UseDistance", -1.0, kDefaultExtentDirection).Result(), E_INVALIDARG);
  EXPECT_EQ(definition(L"UseSecondDistance", -1.0).Result(), E_INVALIDARG);
  EXPECT_NEAR(definition(L"GetTaper").Number(), 0, kTolerance);
  ASSERT_OK(definition(L"UseDistance", L"3 cm", kDefaultExtentDirection).Result());
  const Late open = sketch_(L"Profiles")(L"AddOpenProfile");
  // An open profile cannot bound a solid. The definition keeps its closed profile after the
  // refusal, or the Add below would not give the expected volume.
  EXPECT_EQ(definition(L"SetProfile", open).Result(), E_FAIL);
  EXPECT_EQ(Extrusions()(L"CreateDefinition", open, kJoinOperation).Result(), E_FAIL);
  ASSERT_OK(Extrusions()(L"Add", definition).Result());
  EXPECT_NEAR(Mass()(L"Volume").Number(), 3 * area_, kTolerance);

  struct Case {
    const wchar_t* what;
    Late result;
  };
  // The count is read before the list is built, and building the list already runs the five calls.
  // A refused call that still left a feature behind would show up as a higher count.
  const Late none = Extrusions()(L"Count");
  for (const Case& test : {
           Case{L"direction",
                Extrusions()(L"AddByDistance", profile_, 1.0, 0x5209, kNewBodyOperation)},
           Case{L"distance", Extrusions()(L"AddByDistance", profile_, -1.0, kDefaultExtentDirection,
                                          kNewBodyOperation)},
           Case{L"taper", Extrusions()(L"AddByDistance", profile_, 1.0, kDefaultExtentDirection,
                                       kNewBodyOperation, L"nonsense")},
           Case{L"to-next direction",
                Extrusions()(L"AddToNext", profile_, kSymmetricExtentDirection, kJoinOperation)},
           Case{L"entity", Extrusions()(L"AddTo", profile_, profile_, false, kJoinOperation)},
       }) {
    EXPECT_TRUE(FAILED(test.result.Result())) << test.what;
  }
  EXPECT_EQ(Extrusions()(L"Count").Integer(), none.Integer());
}

TEST_F(ExtrudeTest, ACopyOfADistanceFromAFaceKeepsItsFace) {
  const Late base =
      Extrusions()(L"AddByDistance", profile_, 2.0, kDefaultExtentDirection, kNewBodyOperation);
  const Late top = base(L"GetFacesType1")(L"Item", 1);
  const Late definition = Extrusions()(L"CreateDefinition", profile_, kJoinOperation);
  ASSERT_OK(definition(L"UseDistanceFromFace", top, false, kDefaultExtentDirection, 1.0, true, 0.5)
                .Result());
  const Late feature = Extrusions()(L"Add", definition);
  ASSERT_OK(feature.Result());
  EXPECT_EQ(feature(L"GetExtentKind").Integer(), kDistanceFromFaceExtent);
  // The copy must carry the face and both distances, not just the kind of extent; adding it as a
  // second feature shows that it is complete enough to build from.
  const Late copy = feature(L"Definition")(L"CopyToTransient");
  ASSERT_OK(copy.Result());
  EXPECT_EQ(copy(L"GetExtentKind").Integer(), kDistanceFromFaceExtent);
  EXPECT_TRUE(copy(L"GetTwoSided").Flag());
  const Late again = Extrusions()(L"Add", copy);
  ASSERT_OK(again.Result());
  EXPECT_EQ(again(L"GetExtentKind").Integer(), kDistanceFromFaceExtent);
}

}  // namespace
