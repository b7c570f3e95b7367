/*
 * Tests extrusions from their geometry to their refusals, on a part whose sketch and profile the
 * fixture prepares. Volumes, areas, centroids and moments are compared with closed forms worked
 * out beside each check. An extrusion is made either by one call, such as AddByDistance, or by
 * filling a definition and passing it to Add; a definition read from a feature edits that feature
 * directly, while a transient copy does not. Later tests check which ends an extent takes, how
 * features fall sick and recover, and that refused calls change nothing.
 */
#include <cmath>
#include <numbers>

#include "dsgmodel/features/sketched/extrude.h"
#include "features/feature_test.h"
#include "idl/features/extents.h"
#include "idl/features/sketched/extrude.h"
#include "idl/mass.h"
#include "support/points.h"
#include "support/refusals.h"

namespace {

using std::numbers::pi;

// A plate of 8 by 3 cm on the XY plane with a hole of radius 0.5 at (2, 1.5), and a work axis.
class ExtrudeTest : public FeaturePartTest {
 protected:
  // The circle lies inside the rectangle, so the region profile made from this sketch takes it as
  // a hole.
  Late Sketch() const {
    const Late sketch = Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", L"XY Plane"));
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(0, 0), Point2(8, 3));
    sketch(L"SketchCircles")(L"AddByCenterRadius", Point2(2, 1.5), 0.5);
    return sketch;
  }

  // Members are initialized in the order they are declared, so sketch_ must stay above profile_.
  // This happens in the constructor, before SetUp, and needs Part() to work as soon as the base is
  // built.
  const Late sketch_ = Sketch();
  const Late profile_ = sketch_(L"Profiles")(L"AddRegionProfile");
  // 8 x 3 less pi x 0.5 squared, about 23.2146.
  const double area_ = 24 - pi * 0.25;
};

TEST_F(ExtrudeTest, DistanceExtrusionIsATruePrism) {
  const Late feature =
      Extrusions()(L"AddByDistance", profile_, L"2 cm", kDefaultExtentDirection, kNewBodyOperation);
  ASSERT_OK(feature.Result());
  EXPECT_EQ(feature(L"Type").Integer(), kExtrudeFeatureObject);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 2 * area_, kTestTolerance);
  // The hole takes out its share of the centroid and of the surface.
  const double moment = 2 * (24 * 4 - pi * 0.25 * 2);
  // The hole sits at x = 2, left of the middle, so the centre moves right of 4: 188.858 / 46.429
  // is about 4.068.
  EXPECT_NEAR(Mass()(L"CenterOfMass")(L"X").Number(), moment / (2 * area_), kTestTolerance);
  EXPECT_NEAR(Mass()(L"CenterOfMass")(L"Z").Number(), 1, kTestTolerance);
  // Two caps, plus walls of height 2 along the outline of 2 x (8 + 3) = 22 and along the hole,
  // whose circumference is 2 x pi x 0.5 = pi.
  const double surface = 2 * area_ + 2 * (22 + pi * 1.0);
  EXPECT_NEAR(Mass()(L"Area").Number(), surface, kTestTolerance);

  // Two caps, four flat sides and the wall of the hole.
  EXPECT_EQ(feature(L"Faces")(L"Count").Integer(), 2 + 4 + 1);
  EXPECT_EQ(feature(L"GetFacesType0")(L"Count").Integer(), 1);
  // The side faces: four flat ones and the hole's wall, without the caps.
  EXPECT_EQ(feature(L"GetFacesType2")(L"Count").Integer(), 5);
  // Twelve edges as on a plain box, and one circle at each end of the hole.
  EXPECT_EQ(feature(L"SurfaceBody")(L"Edges")(L"Count").Integer(), 4 * 3 + 2);
}

// The plate less its hole, about the centre of mass, against the closed forms of a box and a
// cylinder; and a profile closed by an arc, against those of a rectangle and a half disc.
TEST_F(ExtrudeTest, MomentsOfInertiaAreThoseOfThePrism) {
  ASSERT_OK(
      Extrusions()(L"AddByDistance", profile_, 2.0, kDefaultExtentDirection, kNewBodyOperation)
          .Result());
  // Volumes stand for masses in grams, at a density of 1: the box is 8 x 3 x 2, the hole pi x 0.25
  // x 2.
  const double box = 48;
  const double hole = pi / 2;
  const double center = (box * 4 - hole * 2) / (box - hole);
  // A cylinder about an axis across it through its middle: m(3r^2 + h^2) / 12, with r^2 = 0.25 and
  // h^2 = 4.
  const double holeAcross = hole * (3 * 0.25 + 4) / 12;
  // The parallel-axis terms. Box and hole share their middle in Y and Z, so only X has an offset:
  // about 0.220 for the box less 6.716 for the hole.
  const double shift = box * (4 - center) * (4 - center) - hole * (2 - center) * (2 - center);
  // For the box, m / 12 is 4, which gives 4 x (9 + 4) = 52, 4 x (64 + 4) = 272 and 4 x (64 + 9) =
  // 292. The products are 0 because the plate is symmetric in Y and in Z.
  const double expected[] = {
      52 - holeAcross, 272 + shift - holeAcross, 292 + shift - hole * 0.25 / 2, 0, 0, 0};
  // Kept for the second half of the test: the same object must answer for the arched body once
  // that has replaced the plate.
  const CComPtr<MassProperties> mass = Mass().As<MassProperties>();
  double tensor[6] = {};
  ASSERT_OK(mass->XYZMomentsOfInertia(&tensor[0], &tensor[1], &tensor[2], &tensor[3], &tensor[4],
                                      &tensor[5]));
  for (int at = 0; at < 6; ++at) {
    // Grams make kilograms.
    EXPECT_NEAR(tensor[at], expected[at] / 1000, kTestTolerance) << at;
  }
  // Takes the plate away, so that the sums below are those of the arched body alone.
  ASSERT_OK(Part()(L"Undo").Result());

  // Four by two, closed on the right by a half circle of radius 1.
  const Late sketch = Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", L"XY Plane"));
  const Late lines = sketch(L"SketchLines");
  // The three lines and the arc meet end to end at shared coordinates, which closes the outline.
  lines(L"AddByTwoPoints", Point2(4, 0), Point2(0, 0));
  lines(L"AddByTwoPoints", Point2(0, 0), Point2(0, 2));
  lines(L"AddByTwoPoints", Point2(0, 2), Point2(4, 2));
  ASSERT_OK(sketch(L"SketchArcs")(L"AddByThreePoints", Point2(4, 2), Point2(5, 1), Point2(4, 0))
                .Result());
  const Late arched = sketch(L"Profiles")(L"AddRegionProfile");
  ASSERT_OK(arched.Result());
  const Late feature =
      Extrusions()(L"AddByDistance", arched, 3.0, kDefaultExtentDirection, kNewBodyOperation);
  ASSERT_OK(feature.Result());
  // The half disc has area pi / 2, so the whole is about 9.571 and the volume about 28.712.
  const double half = pi / 2;
  const double area = 8 + half;
  EXPECT_NEAR(Mass()(L"Volume").Number(), 3 * area, kTestTolerance);
  // Two caps, and walls of height 3 along three lines of 4, 2 and 4 and an arc of length pi.
  EXPECT_NEAR(Mass()(L"Area").Number(), 2 * area + 3 * (4 + 2 + 4 + pi), kTestTolerance);
  // The centroid of a half disc lies 4r / 3pi from its diameter, here at x = 4.424; weighed with
  // the rectangle's 2 that gives about 2.398.
  const double x = (8 * 2 + half * (4 + 4 / (3 * pi))) / area;
  EXPECT_NEAR(Mass()(L"CenterOfMass")(L"X").Number(), x, kTestTolerance);
  EXPECT_NEAR(Mass()(L"CenterOfMass")(L"Y").Number(), 1, kTestTolerance);
  EXPECT_NEAR(Mass()(L"CenterOfMass")(L"Z").Number(), 1.5, kTestTolerance);
  // About the axis along Z through the centre of mass: each part about its own centroid, moved.
  const double rectangle = 8 * (16 + 4) / 12.0 + 8 * (2 - x) * (2 - x);
  const double arcCentroid = 4 + 4 / (3 * pi);
  // About the middle of its diameter a half disc has m / 2 for r = 1. Taking off m(4 / 3pi)^2
  // moves that to its own centroid, leaving about 0.320 m, and the last term moves it on to the
  // common centre.
  const double disc =
      half * (0.5 - 16 / (9 * pi * pi)) + half * (arcCentroid - x) * (arcCentroid - x);
  ASSERT_OK(mass->XYZMomentsOfInertia(&tensor[0], &tensor[1], &tensor[2], &tensor[3], &tensor[4],
                                      &tensor[5]));
  // The sums above are per unit of height, so the height of 3 comes in here.
  EXPECT_NEAR(tensor[2], 3 * (rectangle + disc) / 1000, kTestTolerance);
  // Two caps, three flat sides and the one that follows the arc.
  EXPECT_EQ(feature(L"Faces")(L"Count").Integer(), 2 + 4);
}

TEST_F(ExtrudeTest, FollowsItsParameterAndItsSketchAndUndoes) {
  Part()(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Depth", L"2 cm", L"mm");
  // The distance is the name of a parameter, so the extrusion stays bound to it and is not given a
  // copy of its 2 cm.
  const Late feature = Extrusions()(L"AddByDistance", profile_, L"Depth", kDefaultExtentDirection,
                                    kNewBodyOperation);
  ASSERT_OK(feature.Result());
  const Late depth = Part()(L"Parameters")(L"UserParameters")(L"Item", L"Depth");
  // Only the parameter is edited; the volume must follow from 2 x area_ to 5 x area_, and one undo
  // must bring both back.
  ASSERT_OK(depth.Put(L"Expression", L"5 cm"));
  EXPECT_NEAR(Mass()(L"Volume").Number(), 5 * area_, kTestTolerance);
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_NEAR(Mass()(L"Volume").Number(), 2 * area_, kTestTolerance);

  // The hole grows from radius 0.5 to 1, which leaves an area of 24 - pi and shows that the
  // profile is worked out again from its sketch.
  ASSERT_OK(sketch_(L"SketchCircles")(L"Item", 1).Put(L"Radius", 1.0));
  EXPECT_NEAR(Mass()(L"Volume").Number(), 2 * (24 - pi), kTestTolerance);
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_NEAR(Mass()(L"Volume").Number(), 2 * area_, kTestTolerance);
}

TEST_F(ExtrudeTest, ItsFacesPlaceSketchesAndWorkPlanes) {
  const Late feature =
      Extrusions()(L"AddByDistance", profile_, 2.0, kDefaultExtentDirection, kNewBodyOperation);
  // The cap at the far end, at z = 2; a work plane offset by 1 from it therefore lies at z = 3.
  const Late top = feature(L"GetFacesType1")(L"Item", 1);
  const Late plane = Part()(L"WorkPlanes")(L"AddByPlaneAndOffset", top, 1.0, false);
  ASSERT_OK(plane.Result());
  EXPECT_NEAR(plane(L"Plane")(L"RootPoint")(L"Z").Number(), 3, kTestTolerance);
  EXPECT_OK(Part()(L"Sketches")(L"Add", top).Result());
}

TEST_F(ExtrudeTest, ReversedSymmetricAndTwoSidedDistances) {
  struct Case {
    PartFeatureExtentDirectionEnum direction;
    double second;  // 0 for one direction.
    double low;
  };
  // low is the least z of a distance of 2: all of it below the sketch when reversed, half of it
  // when symmetric, and the second distance of 1 when there are two sides.
  for (const Case& test :
       {Case{kReversedExtentDirection, 0, -2}, Case{kSymmetricExtentDirection, 0, -1},
        Case{kDefaultExtentDirection, 1, -1}}) {
    const Late definition = Extrusions()(L"CreateDefinition", profile_, kNewBodyOperation);
    ASSERT_OK(definition(L"UseDistance", 2.0, test.direction).Result());
    // A case with 0 leaves the second side unset; setting it would make the extrusion two-sided.
    if (test.second > 0) {
      ASSERT_OK(definition(L"UseSecondDistance", test.second).Result());
    }
    const Late feature = Extrusions()(L"Add", definition);
    ASSERT_OK(feature.Result());
    EXPECT_NEAR(feature(L"RangeBox")(L"MinPoint")(L"Z").Number(), test.low, kTestTolerance);
    ASSERT_OK(feature(L"ApplyThreeFlagOperation").Result());
  }
}

// A termination of 2 reads as the distance that 1 is.
TEST_F(ExtrudeTest, EitherDistanceTerminationIsADistance) {
  const Late feature =
      Extrusions()(L"AddByDistance", profile_, 2.0, kDefaultExtentDirection, kNewBodyOperation);
  ASSERT_OK(feature.Result());
  // The termination is written straight into the model's node, inside a transaction, so that the
  // reading is tested apart from the calls that set an extent.
  RDxFeature* node = FeatureBehind(feature);
  ASSERT_OK(node->Transact(L"Other Distance", [&] {
    node->SetValue(RDxExtrusion::kTermination, RDxTerminationEnum::kOtherDistance);
  }));
  EXPECT_EQ(feature(L"Definition")(L"GetExtentKind").Integer(), kDistanceExtent);
  EXPECT_EQ(feature(L"GetExtentKind").Integer(), kDistanceExtent);
}

// Follows a definition through its whole life: filled, added, edited live through the feature,
// copied, changed apart from the model and set back, then undone.
TEST_F(ExtrudeTest, TheSecondClientsRoad) {
  const Late definition = Extrusions()(L"CreateDefinition", profile_, kNewBodyOperation);
  // A new definition is already of the distance kind before any distance is given.
  EXPECT_EQ(definition(L"GetExtentKind").Integer(), kDistanceExtent);
  ASSERT_OK(definition(L"UseDistance", L"25 mm", kReversedExtentDirection).Result());
  const Late feature = Extrusions()(L"Add", definition);
  ASSERT_OK(feature.Result());
  EXPECT_EQ(feature(L"Type").Integer(), kExtrudeFeatureObject);
  EXPECT_EQ(Extrusions()(L"Count").Integer(), 1);
  // The pointers themselves are compared: Item must hand back the same pointer as Add did.
  EXPECT_EQ(Extrusions()(L"Item", 1).Object(), feature.Object());
  EXPECT_EQ(feature(L"GetOperation").Integer(), kNewBodyOperation);
  EXPECT_NEAR(feature(L"Parameters")(L"Item", 1)(L"Value").Number(), 2.5, kTestTolerance);
  const Late extent = feature(L"GetExtent");
  EXPECT_EQ(extent(L"Direction").Integer(), kReversedExtentDirection);
  EXPECT_NEAR(extent(L"Distance")(L"Value").Number(), 2.5, kTestTolerance);
  // A one-sided extrusion fails here instead of giving an empty extent.
  EXPECT_HR(feature(L"GetSecondExtent").Result(), E_FAIL);

  // This definition belongs to the feature, so the edit below reaches the model without another
  // Add or SetDefinition.
  const Late live = feature(L"Definition");
  ASSERT_OK(live(L"UseSecondDistance", 1.0).Result());
  EXPECT_TRUE(feature(L"GetTwoSided").Flag());
  EXPECT_EQ(feature(L"GetSecondExtentKind").Integer(), kDistanceExtent);
  const Late second = live(L"GetSecondExtent");
  EXPECT_EQ(second(L"Type").Integer(), kDistanceExtentObject);
  EXPECT_NEAR(second(L"Distance")(L"Value").Number(), 1.0, kTestTolerance);
  // The second side runs opposite to the first: reversed there, default here.
  EXPECT_EQ(second(L"Direction").Integer(), kDefaultExtentDirection);
  // An extent object taken before the edit still reads the first side.
  EXPECT_EQ(extent(L"Direction").Integer(), kReversedExtentDirection);
  EXPECT_TRUE(IsSameObject(feature(L"GetSecondExtent").Object(), second.Object()));
  // 2.5 one way and 1 the other make a height of 3.5.
  EXPECT_NEAR(Mass()(L"Volume").Number(), 3.5 * area_, kTestTolerance);

  // The copy stands apart from the model: its change to through-all shows in the feature only
  // after SetDefinition.
  const Late copy = live(L"CopyToTransient");
  ASSERT_OK(copy.Result());
  ASSERT_OK(copy(L"UseThroughAll", kSymmetricExtentDirection).Result());
  EXPECT_EQ(feature(L"GetExtentKind").Integer(), kDistanceExtent);
  ASSERT_OK(feature(L"SetDefinition", copy).Result());
  EXPECT_EQ(feature(L"GetExtentKind").Integer(), kThroughAllExtent);
  // Symmetric is a direction of the first extent and no second side, so the second distance is
  // gone with the old definition.
  EXPECT_FALSE(feature(L"GetTwoSided").Flag());
  EXPECT_TRUE(FAILED(Mass()(L"Volume").Result()));
  // One undo reverses the whole SetDefinition and brings back both distances, hence 3.5 again.
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_NEAR(Mass()(L"Volume").Number(), 3.5 * area_, kTestTolerance);
}

TEST_F(ExtrudeTest, RefusedValuesLeaveTheDefinitionAndTheModelAsTheyWere) {
  const Late definition = Extrusions()(L"CreateDefinition", profile_, kNewBodyOperation);
  ASSERT_OK(definition(L"UseDistance", 2.5, kDefaultExtentDirection).Result());
  // The definition refuses the value when it is set, long before Add, and keeps what it held.
  EXPECT_EQ(definition(L"UseDistance", -1.0, kDefaultExtentDirection).Result(), E_INVALIDARG);
  EXPECT_EQ(definition(L"UseSecondDistance", -1.0).Result(), E_INVALIDARG);
  EXPECT_NEAR(definition(L"GetTaper").Number(), 0, kTestTolerance);
  ASSERT_OK(definition(L"UseDistance", L"3 cm", kDefaultExtentDirection).Result());
  const Late open = sketch_(L"Profiles")(L"AddOpenProfile");
  // An open profile is turned away at both doors: by a definition that already has a profile and
  // by the making of a new one.
  EXPECT_EQ(definition(L"SetProfile", open).Result(), E_FAIL);
  EXPECT_EQ(Extrusions()(L"CreateDefinition", open, kJoinOperation).Result(), E_FAIL);
  // The volume of 3 x area_ shows that the last accepted values were used: "3 cm", one side and
  // the closed profile.
  ASSERT_OK(Extrusions()(L"Add", definition).Result());
  EXPECT_NEAR(Mass()(L"Volume").Number(), 3 * area_, kTestTolerance);

  struct Case {
    const wchar_t* what;
    Late result;
  };
  // The count before the refused adds, which is 1 here for the extrusion just made.
  const Late none = Extrusions()(L"Count");
  // The calls run as the list is built, and the loop then looks only for failure, whatever the
  // code.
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

// What an extrusion refuses of its extent names the argument and says why.
TEST_F(ExtrudeTest, RefusedExtentsNameTheirArgument) {
  const Late definition = Extrusions()(L"CreateDefinition", profile_, kNewBodyOperation);
  // A null pointer, which must be refused as an argument that is not given.
  const CComPtr<IDispatch> nothing;
  const Late axis = Part()(L"WorkAxes")(L"Item", 1);
  // A block in another part, whose plane an assembly shows through an occurrence; and an extrusion
  // of this part, which stands above the end of the features.
  const TestDocument other = NewPart();
  AddBlock(other, 4, 2, 1);
  const Late otherPlane = Late(other.Script())(L"WorkPlanes")(L"Item", 3);
  const Late otherBody = Late(other.Script())(L"SurfaceBodies")(L"Item", 1);
  const TestDocument assembly = NewAssembly();
  // Being shown in an assembly does not make the plane this part's own: the proxy must be refused
  // just as the plane itself is.
  const Late seenPlane(ProxyOf<IDispatch>(otherPlane.Object(), assembly.Place(other, 0, 0, 5)));
  // The only extrusion that the part keeps: the edits below are tried on it, and the failed adds
  // beside it.
  const Late feature =
      Extrusions()(L"AddByDistance", profile_, 1.0, kDefaultExtentDirection, kNewBodyOperation);
  const RefusalCase cases[] = {
      {"to a plane of another part",
       [&] { return Extrusions()(L"AddTo", profile_, otherPlane, false, kJoinOperation); },
       E_INVALIDARG, L"ExtrudeFeatures.AddTo failed: toEntity is of another document"},
      {"to that plane seen through an occurrence",
       [&] {
         return Extrusions()(L"AddToOperationFirst", profile_, seenPlane, kJoinOperation, false);
       },
       E_INVALIDARG,
       L"ExtrudeFeatures.AddToOperationFirst failed: toEntity is of another document"},
      {"from that plane, edited",
       [&] {
         // The definition read from the feature is live, so this refusal must also leave the
         // feature's own extent alone.
         return feature(L"Definition")(L"UseDistanceFromFace", seenPlane, false,
                                       kDefaultExtentDirection, 1.0);
       },
       E_INVALIDARG, L"ExtrudeDefinition.UseDistanceFromFace failed: face is of another document"},
      {"between planes of two parts",
       [&] {
         // The first plane is this part's own, so the text must name toEntity, the one at fault.
         return feature(L"UseFromTo", Part()(L"WorkPlanes")(L"Item", 3), false, otherPlane, false);
       },
       E_INVALIDARG, L"ExtrudeFeature.UseFromTo failed: toEntity is of another document"},
      {"to the next of a body of another part",
       [&] {
         return Extrusions()(L"AddToNextWithTerminator", profile_, kDefaultExtentDirection,
                             otherBody, kJoinOperation);
       },
       E_INVALIDARG,
       L"ExtrudeFeatures.AddToNextWithTerminator failed: terminator is of another document"},
      {"to the next of its own body while it stands above the end of the features",
       [&] { return feature(L"UseToNext", kDefaultExtentDirection, feature(L"SurfaceBody")); },
       E_INVALIDARG,
       L"ExtrudeFeature.UseToNext failed: terminator is of the wrong kind (a body or an entity of "
       L"one only while the end of the features stands above the feature)"},
      {"a live distance of no direction", [&] { return feature(L"UseDistance", 1.0, LONG{0}); },
       E_INVALIDARG, L"ExtrudeFeature.UseDistance failed: direction is an unknown code"},
      {"a distance below 0",
       [&] { return definition(L"UseDistance", -1.0, kDefaultExtentDirection); }, E_INVALIDARG,
       L"ExtrudeDefinition.UseDistance failed: distance is out of its range (0 or above)"},
      {"no distance",
       [&] { return definition(L"UseDistance", CComVariant::Missing(), kDefaultExtentDirection); },
       E_INVALIDARG, L"ExtrudeDefinition.UseDistance failed: distance is not given"},
      {"a direction of no code", [&] { return definition(L"UseThroughAll", LONG{0}); },
       E_INVALIDARG, L"ExtrudeDefinition.UseThroughAll failed: direction is an unknown code"},
      {"a symmetric extrusion to the next face",
       [&] {
         return Extrusions()(L"AddToNext", profile_, kSymmetricExtentDirection, kJoinOperation);
       },
       E_INVALIDARG, L"ExtrudeFeatures.AddToNext failed: direction is an unknown code"},
      {"from nothing", [&] { return definition(L"UseFromTo", nothing, false, axis, false); },
       E_INVALIDARG, L"ExtrudeDefinition.UseFromTo failed: fromEntity is not given"},
      {"to a work axis",
       [&] { return Extrusions()(L"AddTo", profile_, axis, false, kJoinOperation); }, E_INVALIDARG,
       L"ExtrudeFeatures.AddTo failed: toEntity is of the wrong kind (a face, a work plane, an "
       L"edge, a vertex or a point)"},
      {"from a work axis to a work axis",
       [&] {
         // Both ends are wrong and the first is the one named. A start may be only a face or a
         // work plane, while AddTo above also lists edges, vertices and points.
         return Extrusions()(L"AddFromTo", profile_, axis, false, axis, false, kJoinOperation);
       },
       E_INVALIDARG,
       L"ExtrudeFeatures.AddFromTo failed: fromEntity is of the wrong kind (a face or a work "
       L"plane)"},
      {"of no distance",
       [&] {
         // 0 is within the allowed range of 0 or above, so the refusal comes later, when the
         // feature cannot be made, and names the feature instead of the argument.
         return Extrusions()(L"AddByDistance", profile_, 0.0, kDefaultExtentDirection,
                             kNewBodyOperation);
       },
       E_INVALIDARG,
       L"ExtrudeFeatures.AddByDistance failed: nothing can be made of Extrusion2: its distance is "
       L"0"},
      {"from the profile's plane to that same plane",
       [&] {
         // One plane serves as both start and end, so the height is 0 without any distance being
         // given.
         const Late plane = Part()(L"WorkPlanes")(L"Item", L"XY Plane");
         return Extrusions()(L"AddFromTo", profile_, plane, false, plane, false, kNewBodyOperation);
       },
       E_INVALIDARG,
       L"ExtrudeFeatures.AddFromTo failed: nothing can be made of Extrusion2: it runs from a plane "
       L"to that same plane, so it has no height"},
      {"to the next of a work axis",
       [&] {
         return Extrusions()(L"AddToNextWithTerminator", profile_, kDefaultExtentDirection, axis,
                             kJoinOperation);
       },
       E_INVALIDARG,
       L"ExtrudeFeatures.AddToNextWithTerminator failed: terminator is of the wrong kind (a "
       L"body)"},
  };
  ExpectRefusals(cases);
  // Neither the failed adds nor the failed edits left a trace: one extrusion, still by distance.
  EXPECT_EQ(Extrusions()(L"Count").Integer(), 1);
  EXPECT_EQ(feature(L"GetExtentKind").Integer(), kDistanceExtent);
}

// An extrusion from a plane to a plane has the height between them: once they are one plane it
// has none, and falls sick as one of no distance does, until they part again.
TEST_F(ExtrudeTest, AnExtrusionBetweenPlanesThatBecomeOneFallsSick) {
  const Late xy = Part()(L"WorkPlanes")(L"Item", L"XY Plane");
  const Late lid = Part()(L"WorkPlanes")(L"AddByPlaneAndOffset", xy, 2.0);
  const Late feature =
      Extrusions()(L"AddFromTo", profile_, xy, false, lid, false, kNewBodyOperation);
  ASSERT_OK(feature.Result());
  EXPECT_EQ(feature(L"HealthStatus").Integer(), kUpToDateHealth);
  // Moving the plane succeeds in itself; the trouble shows only in the health of the extrusion
  // that depends on it. A new extrusion between equal planes is refused outright.
  ASSERT_OK(lid(L"SetByPlaneAndOffset", xy, 0.0).Result());
  EXPECT_EQ(feature(L"HealthStatus").Integer(), kSickHealth);
  ASSERT_OK(lid(L"SetByPlaneAndOffset", xy, 1.0).Result());
  EXPECT_EQ(feature(L"HealthStatus").Integer(), kUpToDateHealth);
}

// An outline that loses a line bounds nothing, whether a hole is left inside it or not: the
// extrusion made of it falls sick, and no new one is made of it.
TEST_F(ExtrudeTest, AProfileLeftWithoutItsOutlineBoundsNothing) {
  // The pass with a hole matters because the circle is still a closed loop after the outline
  // breaks, and must not be taken for a new outline.
  for (const bool withHole : {true, false}) {
    SCOPED_TRACE(withHole);
    const Late sketch = Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", L"XZ Plane"));
    ASSERT_OK(
        sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(20, 0), Point2(28, 3)).Result());
    if (withHole) {
      ASSERT_OK(sketch(L"SketchCircles")(L"AddByCenterRadius", Point2(22, 1.5), 0.5).Result());
    }
    const Late profile = sketch(L"Profiles")(L"AddRegionProfile");
    const Late feature =
        Extrusions()(L"AddByDistance", profile, 1.0, kDefaultExtentDirection, kNewBodyOperation);
    ASSERT_OK(feature.Result());
    // Takes one of the rectangle's four lines, which opens the outline while the profile object
    // lives on.
    ASSERT_OK(sketch(L"SketchLines")(L"Item", 1)(L"Delete").Result());
    EXPECT_EQ(feature(L"HealthStatus").Integer(), kSickHealth);
    // The same broken profile is used again: an existing feature falls sick, but a new one is
    // refused.
    const Late again =
        Extrusions()(L"AddByDistance", profile, 1.0, kDefaultExtentDirection, kNewBodyOperation);
    EXPECT_HR(again.Result(), E_INVALIDARG);
    EXPECT_THAT(again.Description(), ::testing::HasSubstr(L"its profile bounds nothing"));
    // The refused add left nothing to undo, so a single step brings back the deleted line and,
    // with it, the health of the feature.
    ASSERT_OK(part_->Undo());
    EXPECT_EQ(feature(L"HealthStatus").Integer(), kUpToDateHealth);
  }
}

// A definition's occurrences are occurrences only: an item that is none fails as it answered the
// query for an occurrence.
TEST_F(ExtrudeTest, ADefinitionTakesOnlyOccurrencesAsItsOccurrences) {
  const Late definition = Extrusions()(L"CreateDefinition", profile_, kNewBodyOperation);
  const Late chosen = Late(host_.p)(L"NewCollection");
  // The collection itself takes the work plane; the definition is what checks the items, and it
  // counts them from 1 in its text.
  ASSERT_OK(chosen(L"Add", Part()(L"WorkPlanes")(L"Item", 1)).Result());
  const Late refused = definition(L"SetOccurrences", chosen);
  EXPECT_HR(refused.Result(), E_NOINTERFACE);
  EXPECT_EQ(refused.Description(),
            L"ExtrudeDefinition.SetOccurrences failed: occurrences is of the wrong kind (its item "
            L"1 is no occurrence)");
}

// A To extent also ends at a vertex, a work point or a point of a 2D or a 3D sketch, set through
// the feature, its extent or a new definition; an edge gives the model no place to end at.
TEST_F(ExtrudeTest, EndsAtAPointOfABodyOrASketch) {
  // The vertex and the edge come from this extrusion's body, and the one below it is the feature
  // whose end is moved about.
  const Late base =
      Extrusions()(L"AddByDistance", profile_, 2.0, kDefaultExtentDirection, kNewBodyOperation);
  const Late feature =
      Extrusions()(L"AddByDistance", profile_, 1.0, kDefaultExtentDirection, kNewBodyOperation);
  const Late vertex = base(L"SurfaceBody")(L"Vertices")(L"Item", 1);
  const Late edge = base(L"SurfaceBody")(L"Edges")(L"Item", 1);
  // The vertex is refused until the call on the next line has been made; the first pass of the
  // loop then sets the same vertex with success.
  EXPECT_HR(feature(L"UseTo", vertex, false).Result(), E_FAIL);
  ASSERT_OK(feature(L"ApplyNodeFlagOperation", true).Result());

  const Late sketch3d = Part()(L"Sketches3D")(L"Add");
  // One point of each accepted sort: a vertex, a work point, a 2D sketch point and a 3D sketch
  // point.
  const Late points[] = {vertex, Part()(L"WorkPoints")(L"AddByPoint", vertex),
                         sketch_(L"SketchPoints")(L"Add", Point2(5, 1)),
                         sketch3d(L"SketchPoints3D")(L"Add", Late(host_)(L"Point", 1.0, 1.0, 4.0))};
  for (const Late& point : points) {
    ASSERT_OK(point.Result());
    const LONG kind = point(L"Type").Integer();
    ASSERT_OK(feature(L"UseTo", point, false).Result()) << kind;
    const Late extent = feature(L"GetExtent");
    EXPECT_EQ(extent(L"Type").Integer(), kToExtentObject);
    // The type tells the four sorts apart, so the entity must come back as what was given and not
    // as some other point at the same place.
    EXPECT_EQ(extent(L"ToEntity")(L"Type").Integer(), kind);
    // An edit that leaves the end alone keeps it.
    ASSERT_OK(feature(L"Definition")(L"SetExtrusionTypeFlag", false).Result());
    EXPECT_EQ(extent(L"ToEntity")(L"Type").Integer(), kind);

    // The end must survive two steps: into a transient copy, and from there into a new extrusion.
    const Late copy = feature(L"Definition")(L"CopyToTransient");
    const Late again = Extrusions()(L"Add", copy);
    ASSERT_OK(again.Result()) << kind;
    EXPECT_EQ(again(L"GetExtent")(L"ToEntity")(L"Type").Integer(), kind);
    ASSERT_OK(again(L"ApplyThreeFlagOperation").Result());

    // Moves the feature off its To extent, so that the next pass has to set the end anew and
    // cannot pass on what was left.
    ASSERT_OK(feature(L"UseThroughAll", kDefaultExtentDirection).Result());
    ASSERT_OK(Extrusions()(L"AddTo", profile_, point, false, kJoinOperation).Result()) << kind;
  }
  ASSERT_OK(feature(L"UseTo", points[0], false).Result());
  const Late extent = feature(L"GetExtent");
  // The third way to set the end: through the extent object, which then reads the new point
  // without being fetched again.
  ASSERT_OK(extent.Put(L"ToEntity", points[3]));
  EXPECT_EQ(extent(L"ToEntity")(L"Type").Integer(), points[3](L"Type").Integer());
  ASSERT_OK(extent.Put(L"ToEntity", points[2]));
  EXPECT_EQ(extent(L"ToEntity")(L"Type").Integer(), points[2](L"Type").Integer());

  // Taken after the loop, since each pass there left an extrusion made by AddTo.
  const Late count = Extrusions()(L"Count");
  EXPECT_HR(feature(L"UseTo", edge, false).Result(), E_FAIL);
  EXPECT_HR(extent.Put(L"ToEntity", edge), E_FAIL);
  // An edge is among the kinds that AddTo first lets in, unlike a work axis, which fails with
  // E_INVALIDARG. It fails one step later with E_FAIL, and the text offers only a vertex or a
  // point.
  const Late toEdge = Extrusions()(L"AddTo", profile_, edge, false, kJoinOperation);
  EXPECT_HR(toEdge.Result(), E_FAIL);
  EXPECT_EQ(toEdge.Description(),
            L"ExtrudeFeatures.AddTo failed: toEntity is of the wrong kind (a vertex or a point)");
  // This call takes no points at all, so the work point that UseTo accepted is refused here.
  EXPECT_HR(feature(L"UseToFaceOrPlane", points[1], false).Result(), E_INVALIDARG);
  EXPECT_EQ(Extrusions()(L"Count").Integer(), count.Integer());
  // The end is still the 2D sketch point, the last one that was accepted.
  EXPECT_EQ(extent(L"ToEntity")(L"Type").Integer(), points[2](L"Type").Integer());
}

TEST_F(ExtrudeTest, ACopyOfADistanceFromAFaceKeepsItsFace) {
  const Late base =
      Extrusions()(L"AddByDistance", profile_, 2.0, kDefaultExtentDirection, kNewBodyOperation);
  const Late top = base(L"GetFacesType1")(L"Item", 1);
  const Late definition = Extrusions()(L"CreateDefinition", profile_, kJoinOperation);
  // The last two arguments ask for a second side of 0.5, which is why the copy must read as
  // two-sided.
  ASSERT_OK(definition(L"UseDistanceFromFace", top, false, kDefaultExtentDirection, 1.0, true, 0.5)
                .Result());
  const Late feature = Extrusions()(L"Add", definition);
  ASSERT_OK(feature.Result());
  EXPECT_EQ(feature(L"GetExtentKind").Integer(), kDistanceFromFaceExtent);
  const Late copy = feature(L"Definition")(L"CopyToTransient");
  ASSERT_OK(copy.Result());
  EXPECT_EQ(copy(L"GetExtentKind").Integer(), kDistanceFromFaceExtent);
  EXPECT_TRUE(copy(L"GetTwoSided").Flag());
  // Adding the copy proves more than reading its kind does: the new extrusion needs the face to
  // start from.
  const Late again = Extrusions()(L"Add", copy);
  ASSERT_OK(again.Result());
  EXPECT_EQ(again(L"GetExtentKind").Integer(), kDistanceFromFaceExtent);
}

}  // namespace
