/*
 * Drives the sweep features of a part through late-bound calls by name and checks what comes back:
 * the objects, the measures, the error codes and the wording of refusals. A test usually makes a
 * path from a sketched curve, sweeps the fixture's circle along it, edits the feature or one of
 * its definitions, and reads the mass properties again. The part and its undo stack are the shared
 * state, so the number and order of undo calls must match the edits made before them. A sketch
 * that a sweep already uses gives no new path, which is why many tests create their path first or
 * draw the same line again in a new sketch.
 */
#include <cmath>
#include <numbers>

#include "features/feature_test.h"
#include "idl/features/swept/path.h"
#include "idl/features/swept/sweep.h"
#include "idl/mass.h"
#include "support/refusals.h"

namespace {

constexpr double kPi = std::numbers::pi;

// A circle of radius 1 at (0, 8) on the XY plane, and a line of another sketch along the Z axis.
class SweepTest : public FeaturePartTest {
 protected:
  // The collection is asked for anew at each call, so a count or an item read through it shows the
  // part as it stands after the latest edit or undo.
  Late Sweeps() const { return features_(L"SweepFeatures"); }
  // Adds a new sketch at each call, even for the same plane. Tests rely on this to get a line
  // whose sketch no feature uses yet. In this file plane 3 carries the profiles and plane 1 the
  // paths, where the second coordinate of a point runs along Z.
  Late Sketch(LONG plane) const {
    return Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", plane));
  }
  // Makes its path from the fixture's line at the moment of the call, so it needs the line's
  // sketch to be unused then. The outcome is not checked here: callers test Result() where a
  // failure would make the rest meaningless.
  Late AddSweep() const {
    return Sweeps()(L"Add", circleProfile_, Sweeps()(L"CreatePath", axisLine_),
                    LONG{kNewBodyOperation});
  }

  // Members are initialised in the order they are declared, and this chain depends on it: the
  // circle needs its sketch, and the region profile is taken from the sketch only once the circle
  // is in it. GoogleTest builds a new fixture for each test, so no test sees the sketches of
  // another.
  const Late circleSketch_ = Sketch(3);
  const Late circle_ = circleSketch_(L"SketchCircles")(L"AddByCenterRadius", Point2(0, 8), 1.0);
  const Late circleProfile_ = circleSketch_(L"Profiles")(L"AddRegionProfile");
  const Late lineSketch_ = Sketch(1);
  const Late axisLine_ = lineSketch_(L"SketchLines")(L"AddByTwoPoints", Point2(0, 0), Point2(0, 6));
};

// What a sweep refuses of its profile and path names the argument and says why.
TEST_F(SweepTest, RefusalsNameTheArgument) {
  // Made before the sweep, because afterwards the line's sketch is in use and would give no path.
  // The cases that need some valid path to get as far as the argument under test share this one.
  const Late path = Sweeps()(L"CreatePath", axisLine_);
  const Late sweep = AddSweep();
  ASSERT_OK(sweep.Result());
  const CComPtr<IDispatch> nothing;
  const Late open = lineSketch_(L"Profiles")(L"AddOpenProfile");
  // The made sweep uses the sketch of its path, which the codes below are then not refused for.
  const Late freePath = Sweeps()(
      L"CreatePath", Sketch(1)(L"SketchLines")(L"AddByTwoPoints", Point2(0, 0), Point2(0, 6)));
  // A case holds a label, the call, the expected code and the full text of the error. The calls
  // are lambdas that capture by reference, so they run only inside ExpectRefusals, and the objects
  // above must outlive it. A missing argument or an unknown code gives E_INVALIDARG, while the
  // open profile gives E_FAIL.
  const RefusalCase cases[] = {
      {"no profile", [&] { return Sweeps()(L"Add", nothing, path, LONG{kNewBodyOperation}); },
       E_INVALIDARG, L"SweepFeatures.Add failed: profile is not given"},
      {"an open profile", [&] { return Sweeps()(L"Add", open, path, LONG{kNewBodyOperation}); },
       E_FAIL, L"SweepFeatures.Add failed: profile is of the wrong kind (a closed profile)"},
      {"a made sweep's definition along nothing",
       [&] { return sweep(L"SweepDefinition").Assign(L"Path", nothing); }, E_INVALIDARG,
       L"SweepDefinition.Path failed: Path is not given"},
      {"a made sweep along nothing", [&] { return sweep.Assign(L"Path", nothing); }, E_INVALIDARG,
       L"SweepFeature.Path failed: Path is not given"},
      {"a made sweep of an open profile", [&] { return sweep.Assign(L"Profile", open); }, E_FAIL,
       L"SweepFeature.Profile failed: Profile is of the wrong kind (a closed profile)"},
      {"an orientation of no code",
       [&] {
         return Sweeps()(L"AddUsingPath", circleProfile_, freePath, LONG{kNewBodyOperation},
                         LONG{0});
       },
       E_INVALIDARG, L"SweepFeatures.AddUsingPath failed: orientation is an unknown code"},
      {"a scaling of no code",
       [&] {
         return Sweeps()(L"AddUsingPathAndGuideRail", circleProfile_, freePath, freePath,
                         LONG{kNewBodyOperation}, LONG{0});
       },
       E_INVALIDARG, L"SweepFeatures.AddUsingPathAndGuideRail failed: scaling is an unknown code"},
      {"a client's definition oriented by no code",
       [&] {
         const Late definition = Sweeps()(L"CreateSweepDefinition", LONG{kPathSweepDefinition},
                                          circleProfile_, freePath, LONG{kNewBodyOperation});
         // The client's definition takes the unknown code without complaint. It is refused only
         // when the definition is handed to AddByDefinition, and the message then names the
         // property and not an argument.
         EXPECT_OK(definition.Put(L"Orientation", LONG{0}));
         return Sweeps()(L"AddByDefinition", definition);
       },
       E_INVALIDARG, L"SweepFeatures.AddByDefinition failed: Orientation is an unknown code"},
      {"a client's definition scaled by no code",
       [&] {
         const Late definition = Sweeps()(L"CreateSweepDefinition", LONG{kPathSweepDefinition},
                                          circleProfile_, freePath, LONG{kNewBodyOperation});
         // The scaling is checked although this definition is of the kind that follows a path
         // alone and has no guide rail to scale by.
         EXPECT_OK(definition.Put(L"ScaleMode", LONG{0}));
         return Sweeps()(L"AddByDefinition", definition);
       },
       E_INVALIDARG, L"SweepFeatures.AddByDefinition failed: ScaleMode is an unknown code"},
      {"a made sweep oriented by no code", [&] { return sweep(L"SetProfileOrientation", LONG{0}); },
       E_INVALIDARG, L"SweepFeature.SetProfileOrientation failed: orientation is an unknown code"},
      {"a solid swept of a line",
       [&] {
         return Sweeps()(L"CreateSolidSweepDefinition", axisLine_, path, LONG{kNewBodyOperation},
                         Late(host_.p)(L"NewCollection"), CComVariant(false));
       },
       E_INVALIDARG,
       L"SweepFeatures.CreateSolidSweepDefinition failed: body is of the wrong kind (a body)"},
  };
  ExpectRefusals(cases);
  // The one sweep is the one made at the start. A refused call must leave no half-made feature
  // behind, and this count would show it.
  EXPECT_EQ(Sweeps()(L"Count").Integer(), 1);
}

// Bodies that a definition holds and that an undo takes away are said to be deleted.
TEST_F(SweepTest, BodiesThatAreGoneAreSaidToBeDeleted) {
  // The fixture's line goes to the sweep made next, so the definition gets a line of its own in a
  // separate sketch.
  const Late line = Sketch(1)(L"SketchLines")(L"AddByTwoPoints", Point2(0, 0), Point2(0, 6));
  ASSERT_OK(AddSweep().Result());
  const Late definition =
      Sweeps()(L"CreateSweepDefinition", LONG{kPathSweepDefinition}, circleProfile_,
               Sweeps()(L"CreatePath", line), LONG{kJoinOperation});
  const Late bodies = Late(host_.p)(L"NewCollection");
  // The only body in the part is the one the sweep has just made, so undoing that sweep takes away
  // exactly what the collection holds.
  ASSERT_OK(bodies(L"Add", Part()(L"SurfaceBodies")(L"Item", 1)).Result());
  ASSERT_OK(definition.Put(L"ParticipatingSolids", bodies));
  // Filling a client's definition is no step of the part's history, so this single undo reaches
  // back to the sweep. The definition lives on and still refers to the body that went with it.
  part_->Undo();
  ExpectRefusals({{"its bodies", [&] { return definition(L"ParticipatingSolids"); }, E_INVALIDARG,
                   L"SweepDefinition.ParticipatingSolids failed: what it refers to is deleted"}});
}

// The plainest case, checked against a cylinder of radius 1 and height 6. Other tests come back to
// its volume of 6 pi after an undo, as the sign that the sweep is a plain prism again.
TEST_F(SweepTest, StraightSweepNormalToItsProfileIsAPrism) {
  const Late path = Sweeps()(L"CreatePath", axisLine_);
  ASSERT_OK(path.Result());
  const Late sweep = Sweeps()(L"Add", circleProfile_, path, LONG{kNewBodyOperation});
  ASSERT_OK(sweep.Result());
  EXPECT_EQ(sweep(L"Type").Integer(), kSweepFeatureObject);
  EXPECT_EQ(sweep(L"Name").Text(), L"Sweep1");
  EXPECT_EQ(sweep(L"SweepType").Integer(), kPathSweepType);
  EXPECT_EQ(sweep(L"Operation").Integer(), kNewBodyOperation);
  EXPECT_DOUBLE_EQ(sweep(L"TaperAngle")(L"Value").Number(), 0);
  EXPECT_TRUE(IsSameObject(sweep(L"Profile").Object(), circleProfile_.Object()));
  EXPECT_FALSE(sweep(L"IsSolidSweep").Flag());
  EXPECT_EQ(Sweeps()(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(Sweeps()(L"Item", 1).Object(), sweep.Object()));
  EXPECT_NEAR(Mass()(L"Volume").Number(), 6 * kPi, 1e-9);
  // Two discs of pi each and a side of 2 pi * 1 * 6 = 12 pi make 14 pi.
  EXPECT_NEAR(Mass()(L"Area").Number(), 14 * kPi, 1e-9);
  const Late center = Mass()(L"CenterOfMass");
  // The centre lies above the circle at (0, 8) and not on the path, which runs along the Z axis 8
  // cm away. The path gives the direction and the length of the prism and need not touch the
  // profile. Halfway up 6 cm is Z = 3.
  EXPECT_NEAR(center(L"X").Number(), 0, 1e-9);
  EXPECT_NEAR(center(L"Y").Number(), 8, 1e-9);
  EXPECT_NEAR(center(L"Z").Number(), 3, 1e-9);
  // The three counts add up to the three faces of a cylinder, its two ends and its round side,
  // with one face in each of the kinds.
  EXPECT_EQ(sweep(L"FacesOfKind0")(L"Count").Integer(), 1);
  EXPECT_EQ(sweep(L"FacesOfKind1")(L"Count").Integer(), 1);
  EXPECT_EQ(sweep(L"FacesOfKind2")(L"Count").Integer(), 1);

  // The sweep's path runs over the curves it follows, which its sketch now lends it.
  const Late followed = sweep(L"Path");
  EXPECT_EQ(followed(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(followed(L"Item", 1)(L"SketchEntity").Object(), axisLine_.Object()));
  EXPECT_FALSE(followed(L"Closed").Flag());
  EXPECT_EQ(followed(L"Wires")(L"Count").Integer(), 1);
}

// The rod of radius 1 and length 6, drawn either way: it lies along its path, and its moments
// about its centre are those of a cylinder.
TEST_F(SweepTest, PrismLiesAlongItsPathAndHasTheMomentsOfACylinder) {
  // This line belongs to the same sketch as the fixture's line but is drawn from 6 down to 0 and
  // stands one unit to the side.
  const Late downwards = lineSketch_(L"SketchLines")(L"AddByTwoPoints", Point2(1, 6), Point2(1, 0));
  for (const Late& line : {axisLine_, downwards}) {
    ASSERT_OK(
        Sweeps()(L"Add", circleProfile_, Sweeps()(L"CreatePath", line), LONG{kNewBodyOperation})
            .Result());
    EXPECT_NEAR(Mass()(L"Volume").Number(), 6 * kPi, 1e-9);
    // For the line drawn downwards this shows that the prism fills the stretch the path covers,
    // from 0 to 6. A prism started at the profile's plane and sent off in the drawn direction
    // would have its centre at -3.
    EXPECT_NEAR(Mass()(L"CenterOfMass")(L"Z").Number(), 3, 1e-9);
    // The mass in grams equals the volume in cubic centimetres, so the density is 1. Across the
    // axis a cylinder has m (3 r^2 + h^2) / 12, here m * 39 / 12 = 3.25 m, or about 61.26. About
    // its axis it has m r^2 / 2, about 9.42. The three products are zero because the axes through
    // the centre are axes of symmetry.
    const double mass = 6 * kPi;
    const double across = mass * (3 * 1 + 36) / 12;
    const double expected[] = {across, across, mass / 2, 0, 0, 0};
    const CComPtr<MassProperties> properties = Mass().As<MassProperties>();
    double tensor[6] = {};
    ASSERT_OK(properties->XYZMomentsOfInertia(&tensor[0], &tensor[1], &tensor[2], &tensor[3],
                                              &tensor[4], &tensor[5]));
    for (int at = 0; at < 6; ++at) {
      // Grams make kilograms.
      EXPECT_NEAR(tensor[at], expected[at] / 1000, 1e-9) << at;
    }
    // Both lines are in one sketch, which the sweep now uses. Without this undo the second round
    // would get no path, and the volume would count two rods.
    ASSERT_OK(Part()(L"Undo").Result());
  }
}

// Ties the circle's diameter to a user parameter and changes that parameter, so the change has to
// pass through the sketch and its profile before it reaches the sweep. At 4 cm the radius is 2 and
// the volume pi * 4 * 6 = 24 pi.
TEST_F(SweepTest, PrismFollowsItsProfile) {
  ASSERT_OK(AddSweep().Result());
  const Late diameter =
      circleSketch_(L"DimensionConstraints")(L"AddDiameter", circle_, Point2(3, 8));
  const Late rod =
      Part()(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Rod", L"2 cm", L"cm");
  // Rod is 2 cm at this point, the diameter the circle already has, so the link alone changes no
  // size. The undo below therefore takes back only the step from 2 cm to 4 cm and lands on 6 pi
  // with the link still in place.
  ASSERT_OK(diameter(L"Parameter").Put(L"Expression", L"Rod"));
  ASSERT_OK(rod.Put(L"Expression", L"4 cm"));
  EXPECT_NEAR(Mass()(L"Volume").Number(), 24 * kPi, 1e-9);
  part_->Undo();
  EXPECT_NEAR(Mass()(L"Volume").Number(), 6 * kPi, 1e-9);
}

// A join of the prism to a body whose box it stands apart from adds it; a cut by it leaves the
// body as it was.
TEST_F(SweepTest, JoinsAndCutsApartAreMeasured) {
  // The plate covers 10 to 12 along X and the rod -1 to 1, so the two never touch. The plate's
  // volume is 2 * 2 * 1 = 4.
  const Late plate = Sketch(3);
  plate(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(10, 0), Point2(12, 2));
  ASSERT_OK(Extrusions()(L"AddByDistance", plate(L"Profiles")(L"AddRegionProfile"), 1.0,
                         LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation})
                .Result());
  // The path is made once and serves both sweeps. It stays usable after the first sweep is undone,
  // since that frees its sketch again.
  const Late path = Sweeps()(L"CreatePath", axisLine_);
  ASSERT_OK(Sweeps()(L"Add", circleProfile_, path, LONG{kJoinOperation}).Result());
  // The joined result is one body made of two separate lumps, so the count stays 1 while the
  // volumes simply add up.
  EXPECT_EQ(Part()(L"SurfaceBodies")(L"Count").Integer(), 1);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 4 + 6 * kPi, 1e-9);
  part_->Undo();
  ASSERT_OK(Sweeps()(L"Add", circleProfile_, path, LONG{kCutOperation}).Result());
  EXPECT_NEAR(Mass()(L"Volume").Number(), 4, 1e-9);
}

TEST_F(SweepTest, PathOfAUsedSketchServesOnlyWhileItIsShared) {
  const Late sweep = AddSweep();
  ASSERT_OK(sweep.Result());
  // Even the path that the sweep itself reports is refused as a new value while its sketch is in
  // use and not shared. Sharing the sketch is what makes the same assignment pass below.
  EXPECT_HR(sweep.Put(L"Path", sweep(L"Path")), E_FAIL);
  ASSERT_OK(lineSketch_.Put(L"Shared", true));
  EXPECT_OK(sweep.Put(L"Path", sweep(L"Path")));
  EXPECT_NEAR(Mass()(L"Volume").Number(), 6 * kPi, 1e-9);
}

// The definition is a live view of the feature: edits made through it show in the sweep, edits
// made on the sweep show in it, and asking again returns the same object even after a change.
TEST_F(SweepTest, DefinitionReadsAndSetsTheOrientation) {
  const Late sweep = AddSweep();
  const Late definition = sweep(L"Definition");
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Type").Integer(), kPathSweepDefObject);
  EXPECT_EQ(definition(L"ProfileOrientation").Integer(), kNormalToPathSweepOrientation);
  EXPECT_TRUE(IsSameObject(definition(L"Parent").Object(), sweep.Object()));
  ASSERT_OK(
      definition.Put(L"ProfileOrientation", LONG{kParallelToOriginalProfileSweepOrientation}));
  EXPECT_EQ(definition(L"ProfileOrientation").Integer(),
            kParallelToOriginalProfileSweepOrientation);
  EXPECT_TRUE(IsSameObject(sweep(L"Definition").Object(), definition.Object()));

  // A taper goes only with the orientation normal to the path.
  EXPECT_HR(sweep(L"SetProfileOrientation", LONG{kParallelToOriginalProfileSweepOrientation}, 0.5)
                .Result(),
            E_FAIL);
  // Angles given as text carry their unit and are read back in radians: 2 deg is 2 pi / 180, about
  // 0.0349. Orientation and taper are set by one call and so make one step to undo.
  ASSERT_OK(
      sweep(L"SetProfileOrientation", LONG{kNormalToPathSweepOrientation}, L"2 deg").Result());
  EXPECT_NEAR(definition(L"TaperAngle")(L"Value").Number(), 2 * kPi / 180, 1e-12);
  // A tapered sweep is no prism.
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);
  // This brings back the parallel orientation set earlier and not the one the sweep began with.
  // The volume is 6 pi all the same, because along a straight path square to the profile both
  // orientations give the same prism.
  part_->Undo();
  EXPECT_NEAR(Mass()(L"Volume").Number(), 6 * kPi, 1e-9);
}

// A 2 by 2 square about (0, 8) swept 6 cm up the Z axis with a quarter turn: each section is the
// square turned about the axis, so the volume and its moments are exact, while the twisted sides
// have no area that the part measures. The profile turns right-handed about the way it is swept.
TEST_F(SweepTest, ATwistedSweepMeasuresItsVolumeButNotItsArea) {
  const Late square = Sketch(3);
  square(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(-1, 7), Point2(1, 9));
  const Late sweep = Sweeps()(L"Add", square(L"Profiles")(L"AddRegionProfile"),
                              Sweeps()(L"CreatePath", axisLine_), LONG{kNewBodyOperation});
  ASSERT_OK(sweep.Result());
  // Untwisted, the box has two ends of 4 and four sides of 2 * 6 = 12, together 56.
  EXPECT_NEAR(Mass()(L"Area").Number(), 56, 1e-9);
  ASSERT_OK(sweep(L"SweepDefinition").Put(L"TwistAngle", L"90 deg"));
  // A feature whose area cannot be measured is still up to date. The limit shows only in the
  // measure that is asked for, so health must not be taken as a sign that the measures are known.
  EXPECT_EQ(sweep(L"HealthStatus").Integer(), kUpToDateHealth);
  EXPECT_EQ(Mass()(L"Area").Description(),
            L"MassProperties.Area failed: the measure is unknown: "
            L"the area of a face of " +
                sweep(L"Name").Text() + L" is beyond this modeler");
  EXPECT_NEAR(Mass()(L"Volume").Number(), 24, 1e-9);
  // The section's centre starts at (0, 8) and turns through (-8 sin t, 8 cos t) for t from 0 to pi
  // / 2. The mean of sine and of cosine over a quarter turn is 2 / pi, which gives -16 / pi and 16
  // / pi. A turn the other way would flip the sign of X.
  EXPECT_THAT(Mass()(L"CenterOfMass").Object(), IsPoint(-16 / kPi, 16 / kPi, 3));
  // About the centre of mass, in kilograms: each is the section's moments turned and averaged
  // over the quarter turn, less those of the mass at its centre.
  const double squared = kPi * kPi;
  // With a mass of 24, the mean of x^2 and of y^2 is (64 + 2/3) / 2, which gives 776, and the
  // spread along Z adds 24 * 36 / 12 = 72, hence 848. About Z both parts count: 24 * (64 + 2/3) =
  // 1552. Moving to the centre takes off 24 * (16 / pi)^2 = 6144 / pi^2 once, or twice for Z. The
  // last three entries are products with their sign reversed, so the sum of x y, which is 6144 /
  // pi^2 - 1536 / pi, appears negated.
  const double expected[] = {848 - 6144 / squared,        848 - 6144 / squared,
                             1552 - 12288 / squared,      1536 / kPi - 6144 / squared,
                             4608 / squared - 1152 / kPi, 4608 / squared - 1152 / kPi};
  double tensor[6] = {};
  ASSERT_OK(Mass().As<MassProperties>()->XYZMomentsOfInertia(&tensor[0], &tensor[1], &tensor[2],
                                                             &tensor[3], &tensor[4], &tensor[5]));
  for (int at = 0; at < 6; ++at)
    EXPECT_NEAR(tensor[at], expected[at] / 1000, 1e-9) << at;

  // The corners at (1, 9) and (-1, 9) reach their farthest along Y and against X on their way.
  const Late body = Part()(L"SurfaceBodies")(L"Item", LONG{1});
  // The two outer corners are sqrt(1 + 81) = sqrt(82) from the axis. The one at (1, 9) starts
  // about 6 degrees short of the Y axis and crosses it; the one at (-1, 9) crosses the negative X
  // axis about 6 degrees before the turn ends, and finishes at (-9, -1), hence the least Y of -1.
  // A box taken from the two end sections alone would miss both extremes.
  EXPECT_THAT(body(L"RangeBox")(L"MinPoint").Object(), IsPoint(-std::sqrt(82.0), -1, 0));
  EXPECT_THAT(body(L"RangeBox")(L"MaxPoint").Object(), IsPoint(1, std::sqrt(82.0), 6));
  const Late faces = body(L"Faces");
  ASSERT_EQ(faces(L"Count").Integer(), 6);
  // The flat end is still a 2 by 2 square and has its area. The message for a twisted side comes
  // from the face itself, while the part's area fails because it needs the area of such a side.
  EXPECT_NEAR(faces(L"Item", LONG{2})(L"Area").Number(), 4, 1e-9);
  EXPECT_EQ(faces(L"Item", LONG{3})(L"Area").Description(),
            L"Face.Area failed: the area of the face is beyond this modeler");

  // Placed, it weighs the same, and its area stays unknown for the same reason.
  const TestDocument assembly = NewAssembly();
  // The message read through the assembly puts the name of the placed part before that of the
  // feature, so a reader can tell which component holds the face that cannot be measured.
  const Late placed(assembly.Place(part_, 10, 0, 0));
  const Late weighed = Late(assembly.Script())(L"MassProperties");
  EXPECT_NEAR(weighed(L"Volume").Number(), 24, 1e-9);
  EXPECT_EQ(weighed(L"Area").Description(),
            L"MassProperties.Area failed: the measure is unknown: in " + placed(L"Name").Text() +
                L", the area of a face of " + sweep(L"Name").Text() + L" is beyond this modeler");

  // Tapered too, it has no shape that this modeler makes, and the measure says which feature.
  ASSERT_OK(sweep(L"SweepDefinition").Put(L"TaperAngle", L"5 deg"));
  EXPECT_EQ(sweep(L"HealthStatus").Integer(), kUpToDateHealth);
  EXPECT_EQ(Mass()(L"Volume").Description(),
            L"MassProperties.Volume failed: the measure is unknown: the shape that " +
                sweep(L"Name").Text() + L" makes is beyond this modeler");
  // Takes back the taper only. The twist of 90 degrees stays and is set to zero in a separate edit
  // next.
  ASSERT_OK(part_->Undo());

  ASSERT_OK(sweep(L"SweepDefinition").Put(L"TwistAngle", L"0 deg"));
  EXPECT_NEAR(Mass()(L"Volume").Number(), 24, 1e-9);
  EXPECT_NEAR(Mass()(L"Area").Number(), 56, 1e-9);
  // The body fetched while the sweep was twisted follows the change: its corner is back at (1, 9,
  // 6), and the assembly's mass properties fetched earlier give the area again. Neither has to be
  // asked for anew.
  EXPECT_THAT(body(L"RangeBox")(L"MaxPoint").Object(), IsPoint(1, 9, 6));
  EXPECT_NEAR(weighed(L"Area").Number(), 56, 1e-9);
}

// The kind of a sweep follows from what guides it, and each kind has a definition object of its
// own. Setting a rail changes the kind, so a definition fetched before it stops answering.
TEST_F(SweepTest, AGuideRailChangesItsKindAndItsDefinition) {
  const Late sweep = AddSweep();
  const Late first = sweep(L"Definition");
  const Late rail = Sketch(1)(L"SketchLines")(L"AddByTwoPoints", Point2(3, 0), Point2(3, 6));
  ASSERT_OK(sweep(L"SetGuideRail", Sweeps()(L"CreatePath", rail), LONG{kNoSweepScaling}).Result());
  EXPECT_EQ(sweep(L"SweepType").Integer(), kPathAndGuideRailSweepType);
  // The definition taken while the sweep followed a path alone now fails. Code that holds a
  // definition across such a change has to ask the feature for the new one.
  EXPECT_HR(first(L"ProfileOrientation").Result(), E_FAIL);
  const Late definition = sweep(L"Definition");
  EXPECT_EQ(definition(L"Type").Integer(), kPathAndGuideRailSweepDefObject);
  EXPECT_EQ(definition(L"ScaleMode").Integer(), kNoSweepScaling);
  ASSERT_OK(definition.Put(L"ScaleMode", LONG{kXYSweepScaling}));
  EXPECT_EQ(definition(L"ScaleMode").Integer(), kXYSweepScaling);
  EXPECT_TRUE(
      IsSameObject(definition(L"GuideRail")(L"Item", 1)(L"SketchEntity").Object(), rail.Object()));
  // Only a sweep along a path alone is measured.
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);
}

// A guide rail over curves of a 3D sketch is kept and read back as one in a plane; the sweep
// shapes nothing, and a rail of either kind replaces the other.
TEST_F(SweepTest, GuideRailsRunOverCurvesOfSketchesInSpace) {
  const Late host(host_.p);
  const Late spatial = Part()(L"Sketches3D")(L"Add");
  const Late rail = spatial(L"SketchLines3D")(L"AddByTwoPoints", host(L"Point", 3.0, 8.0, 0.0),
                                              host(L"Point", 3.0, 8.0, 6.0), false);
  // Drawn before the sweep is made, so that the undo calls further down meet only edits of the
  // feature and leave this line in place.
  const Late flat = Sketch(1)(L"SketchLines")(L"AddByTwoPoints", Point2(3, 0), Point2(3, 6));
  // A sketch that a feature uses gives no new paths, so the path is made once.
  const Late railPath = Sweeps()(L"CreatePath", rail);
  const Late sweep = AddSweep();
  ASSERT_OK(sweep(L"SetGuideRail", railPath, LONG{kNoSweepScaling}).Result());
  EXPECT_EQ(sweep(L"SweepType").Integer(), kPathAndGuideRailSweepType);
  const Late definition = sweep(L"Definition");
  EXPECT_TRUE(
      IsSameObject(definition(L"GuideRail")(L"Item", 1)(L"SketchEntity").Object(), rail.Object()));
  EXPECT_TRUE(
      IsSameObject(sweep(L"SweepDefinition")(L"GuideRail")(L"Item", 1)(L"SketchEntity").Object(),
                   rail.Object()));
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);

  // A rail in a plane takes its place, and the one in space comes back with the edit undone.
  ASSERT_OK(definition.Put(L"GuideRail", Sweeps()(L"CreatePath", flat)));
  EXPECT_TRUE(
      IsSameObject(definition(L"GuideRail")(L"Item", 1)(L"SketchEntity").Object(), flat.Object()));
  // The first undo takes back the change of rail, the second the setting of the first rail. They
  // also free both rail sketches, which is why a path can be made from the flat line again further
  // down.
  part_->Undo();
  EXPECT_TRUE(
      IsSameObject(definition(L"GuideRail")(L"Item", 1)(L"SketchEntity").Object(), rail.Object()));
  part_->Undo();
  // Without its rail the sweep is a prism again.
  EXPECT_EQ(sweep(L"SweepType").Integer(), kPathSweepType);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 6 * kPi, 1e-9);

  // A new sweep takes a rail in space too, from its arguments and from a client's definition.
  const Late along = Sketch(1)(L"SketchLines")(L"AddByTwoPoints", Point2(0, 0), Point2(0, 6));
  const Late guided =
      Sweeps()(L"AddUsingPathAndGuideRail", circleProfile_, Sweeps()(L"CreatePath", along),
               railPath, LONG{kNewBodyOperation}, LONG{kXSweepScaling});
  ASSERT_OK(guided.Result());
  EXPECT_TRUE(IsSameObject(
      guided(L"Definition")(L"GuideRail")(L"Item", 1)(L"SketchEntity").Object(), rail.Object()));
  // The sweep's live definition takes it back after a rail in a plane.
  const Late live = guided(L"SweepDefinition");
  ASSERT_OK(live.Put(L"GuideRail", Sweeps()(L"CreatePath", flat)));
  // The same path object is given once more after the rail it stands for was replaced, so a client
  // may keep a path and use it again.
  ASSERT_OK(live.Put(L"GuideRail", railPath));
  EXPECT_TRUE(
      IsSameObject(live(L"GuideRail")(L"Item", 1)(L"SketchEntity").Object(), rail.Object()));
  // A second rail in a 3D sketch of its own, because the sketch of the first rail is in use by now
  // and would give no path.
  const Late other = Part()(L"Sketches3D")(L"Add")(L"SketchLines3D")(
      L"AddByTwoPoints", host(L"Point", -3.0, 8.0, 0.0), host(L"Point", -3.0, 8.0, 6.0), false);
  const Late again = Sketch(1)(L"SketchLines")(L"AddByTwoPoints", Point2(0, 0), Point2(0, 6));
  const Late client =
      Sweeps()(L"CreateSweepDefinition", LONG{kPathAndGuideRailSweepDefinition}, circleProfile_,
               Sweeps()(L"CreatePath", again), LONG{kNewBodyOperation});
  ASSERT_OK(client.Put(L"GuideRail", Sweeps()(L"CreatePath", other)));
  const Late defined = Sweeps()(L"AddByDefinition", client);
  ASSERT_OK(defined.Result());
  EXPECT_EQ(defined(L"SweepType").Integer(), kPathAndGuideRailSweepType);
  EXPECT_TRUE(IsSameObject(
      defined(L"Definition")(L"GuideRail")(L"Item", 1)(L"SketchEntity").Object(), other.Object()));
}

// A sweep guided by surfaces keeps its plane or its faces, each once, with those that meet them
// tangentially; it shapes nothing.
TEST_F(SweepTest, GuideSurfacesArePlanesOrFaces) {
  const Late disc = Sketch(3);
  // Two half circles about (10, 0) whose cylinders meet tangentially, beside a box's plain faces.
  disc(L"SketchArcs")(L"AddByCenterStartEndPoint", Point2(10, 0), Point2(11, 0), Point2(9, 0));
  // The arcs share their end points at (9, 0) and (11, 0) and together close a circle of radius 1,
  // which makes one region to extrude.
  disc(L"SketchArcs")(L"AddByCenterStartEndPoint", Point2(10, 0), Point2(9, 0), Point2(11, 0));
  ASSERT_OK(Extrusions()(L"AddByDistance", disc(L"Profiles")(L"AddRegionProfile"), 1.0,
                         LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation})
                .Result());
  const Late faces = Part()(L"SurfaceBodies")(L"Item", 1)(L"Faces");
  LONG roundAt = 0;
  LONG flatAt = 0;
  // Items count from 1, so 0 would mean that no such face was found. The conditional picks the
  // variable to assign to, and later faces overwrite earlier ones. That does no harm, since either
  // round face and either flat one will do.
  for (LONG at = 1; at <= faces(L"Count").Integer(); ++at) {
    (faces(L"Item", at)(L"SurfaceType").Integer() == kPlaneSurface ? flatAt : roundAt) = at;
  }
  const Late round = faces(L"Item", roundAt);
  const Late flat = faces(L"Item", flatAt);
  const Late plane = Part()(L"WorkPlanes")(L"Item", 3);
  const Late path = Sweeps()(L"CreatePath", axisLine_);
  const Late sweep = Sweeps()(L"AddUsingPathAndGuideSurface", circleProfile_, path, plane,
                              LONG{kNewBodyOperation});
  ASSERT_OK(sweep.Result());
  EXPECT_EQ(sweep(L"SweepType").Integer(), kPathAndGuideSurfaceSweepType);
  const Late definition = sweep(L"Definition");
  EXPECT_EQ(definition(L"Type").Integer(), kPathAndGuideSurfaceSweepDefObject);
  // A work plane comes back as the plane itself, while faces come back as a collection even when
  // there is only one. A reader of GuideSurface has to expect both forms.
  EXPECT_TRUE(IsSameObject(definition(L"GuideSurface").Object(), plane.Object()));
  EXPECT_TRUE(IsSameObject(sweep(L"SweepDefinition")(L"GuideSurface").Object(), plane.Object()));
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);

  // One round face brings the other; a plain face comes alone, and once.
  ASSERT_OK(definition.Put(L"GuideSurface", round));
  EXPECT_EQ(definition(L"GuideSurface")(L"Count").Integer(), 2);
  const Late twice = Late(host_.p)(L"NewCollection");
  twice(L"Add", flat);
  twice(L"Add", flat);
  ASSERT_OK(sweep(L"SetGuideSurfaces", twice).Result());
  EXPECT_EQ(sweep(L"Definition")(L"GuideSurface")(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(definition(L"GuideSurface")(L"Item", 1).Object(), flat.Object()));
  const Late notFaces = Late(host_.p)(L"NewCollection");
  notFaces(L"Add", axisLine_);
  const CComPtr<IDispatch> nothing;
  ExpectRefusals({
      {"a line", [&] { return sweep(L"SetGuideSurfaces", axisLine_); }, E_FAIL,
       L"SweepFeature.SetGuideSurfaces failed: surfaces is of the wrong kind (a work plane or "
       L"faces)"},
      {"a collection of lines", [&] { return sweep(L"SetGuideSurfaces", notFaces); }, E_INVALIDARG,
       L"SweepFeature.SetGuideSurfaces failed: surfaces is of the wrong kind (faces)"},
      {"nothing", [&] { return definition.Assign(L"GuideSurface", nothing); }, E_INVALIDARG,
       L"PathAndGuideSurfaceSweepDef.GuideSurface failed: GuideSurface is not given"},
      {"a made sweep's definition on a line",
       [&] { return sweep(L"SweepDefinition").Assign(L"GuideSurface", axisLine_); }, E_FAIL,
       L"SweepDefinition.GuideSurface failed: GuideSurface is of the wrong kind (a work plane or "
       L"faces)"},
  });

  // A client's definition of that kind, and the copy of the feature's, make one the same way.
  const Late copy = sweep(L"SweepDefinition")(L"Copy");
  ASSERT_OK(copy.Result());
  EXPECT_EQ(copy(L"SweepType").Integer(), kPathAndGuideSurfaceSweepDefinition);
  const Late again = Sweeps()(L"AddByDefinition", copy);
  ASSERT_OK(again.Result());
  EXPECT_TRUE(
      IsSameObject(again(L"Definition")(L"GuideSurface")(L"Item", 1).Object(), flat.Object()));
  // The first undo removes the sweep made from the copy and the second the flat face. That leaves
  // the two round faces, whose order is not fixed here, so either place will do. The third undo
  // goes back to the plane. The refused calls in between left no steps.
  part_->Undo();
  part_->Undo();
  EXPECT_TRUE(IsSameObject(definition(L"GuideSurface")(L"Item", 1).Object(), round.Object()) ||
              IsSameObject(definition(L"GuideSurface")(L"Item", 2).Object(), round.Object()));
  part_->Undo();
  EXPECT_TRUE(IsSameObject(definition(L"GuideSurface").Object(), plane.Object()));
}

// A sweep of section twists along a spline keeps its points and directions; it shapes nothing.
TEST_F(SweepTest, SectionTwistsArePointsWithDirections) {
  const Late host(host_.p);
  const Late sketch = Sketch(1);
  const Late fit = host(L"NewCollection");
  fit(L"Add", Point2(0, 0));
  fit(L"Add", Point2(1, 3));
  fit(L"Add", Point2(0, 6));
  const Late spline = sketch(L"SketchSplines")(L"Add", fit);
  const Late points = host(L"NewCollection");
  const Late directions = host(L"NewCollection");
  // The Y of each direction repeats the position of its point, 1 and then 4, so a pair that got
  // mixed up shows when it is read back.
  for (const double y : {1.0, 4.0}) {
    points(L"Add", sketch(L"SketchPoints")(L"Add", Point2(0, y)));
    directions(L"Add", host(L"Vector", 1.0, y, 0.0));
  }
  const Late path = Sweeps()(L"CreatePath", spline);
  // Keeps the other arguments fixed, so each refusal below differs from the accepted call only in
  // the path, the points or the directions.
  const auto add = [&](const Late& along, const Late& at, const Late& to) {
    return Sweeps()(L"AddUsingPathAndSectionTwists", circleProfile_, along, LONG{kNewBodyOperation},
                    at, to, LONG{kNormalToPathSweepOrientation}, L"1 deg");
  };
  // Only splines are followed, and each point needs its direction.
  const Late fewer = host(L"NewCollection");
  fewer(L"Add", host(L"Vector", 1.0, 0.0, 0.0));
  ExpectRefusals({
      {"a line", [&] { return add(Sweeps()(L"CreatePath", axisLine_), points, directions); },
       E_INVALIDARG,
       L"SweepFeatures.AddUsingPathAndSectionTwists failed: path is of the wrong kind (a path of "
       L"splines)"},
      {"fewer directions", [&] { return add(path, points, fewer); }, E_INVALIDARG,
       L"SweepFeatures.AddUsingPathAndSectionTwists failed: directions is out of its range (one "
       L"for each point)"},
      {"vectors for points", [&] { return add(path, directions, directions); }, E_INVALIDARG,
       L"SweepFeatures.AddUsingPathAndSectionTwists failed: points is of the wrong kind (points "
       L"of a sketch)"},
      {"points for vectors", [&] { return add(path, points, points); }, E_INVALIDARG,
       L"SweepFeatures.AddUsingPathAndSectionTwists failed: directions is of the wrong kind "
       L"(vectors)"},
  });
  EXPECT_EQ(Sweeps()(L"Count").Integer(), 0);

  const Late sweep = add(path, points, directions);
  ASSERT_OK(sweep.Result());
  EXPECT_EQ(sweep(L"SweepType").Integer(), kPathAndSectionTwistsSweepType);
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);
  const Late definition = sweep(L"Definition");
  EXPECT_EQ(definition(L"Type").Integer(), kPathAndSectionTwistsSweepDefObject);
  EXPECT_NEAR(definition(L"TaperAngle")(L"Value").Number(), kPi / 180, 1e-12);
  CComPtr<IDispatch> at;
  CComPtr<IDispatch> to;
  // The typed method wants pointers to collections, and the casts let it fill plain dispatch
  // pointers that can then be read by name.
  ASSERT_OK(definition.As<PathAndSectionTwistsSweepDef>()->GetSectionTwists(
      reinterpret_cast<ObjectCollection**>(&at), reinterpret_cast<ObjectCollection**>(&to)));
  EXPECT_EQ(Late(at)(L"Count").Integer(), 2);
  // The points are handed back as the very objects that were given, so identity is checked. The
  // directions are compared by their value.
  EXPECT_TRUE(IsSameObject(Late(at)(L"Item", 2).Object(), points(L"Item", 2).Object()));
  EXPECT_DOUBLE_EQ(Late(to)(L"Item", 2)(L"Y").Number(), 4);

  // One twist instead of two, through either definition; the copy carries them on.
  const Late one = host(L"NewCollection");
  one(L"Add", points(L"Item", 1));
  const Late live = sweep(L"SweepDefinition");
  ASSERT_OK(live(L"SetTwistPoints", one, fewer).Result());
  // The address operator of CComPtr expects an empty pointer: it asserts in debug builds, and in
  // others the old reference would be overwritten and leak. Both pointers are therefore released
  // before each further read.
  at.Release();
  to.Release();
  ASSERT_OK(live.As<SweepDefinition>()->GetTwistPoints(&at, &to));
  EXPECT_EQ(Late(at)(L"Count").Integer(), 1);
  EXPECT_DOUBLE_EQ(Late(to)(L"Item", 1)(L"X").Number(), 1);
  ExpectRefusals(
      {{"more directions than points",
        [&] { return definition(L"SetSectionTwists", one, directions); }, E_INVALIDARG,
        L"PathAndSectionTwistsSweepDef.SetSectionTwists failed: directions is out of its "
        L"range (one for each point)"}});
  const Late copy = live(L"Copy");
  ASSERT_OK(copy.Result());
  EXPECT_EQ(copy(L"SweepType").Integer(), kPathAndSectionTwistsSweepDefinition);
  ASSERT_OK(Sweeps()(L"AddByDefinition", copy).Result());
  EXPECT_EQ(Sweeps()(L"Count").Integer(), 2);
  // The first undo removes the sweep made from the copy, the second the edit that left one twist.
  // The definition fetched before reads two twists again.
  part_->Undo();
  part_->Undo();
  at.Release();
  to.Release();
  ASSERT_OK(live.As<SweepDefinition>()->GetTwistPoints(&at, &to));
  EXPECT_EQ(Late(at)(L"Count").Integer(), 2);

  // A sweep of another kind has no twists; one given them becomes of this kind.
  const Late plain = AddSweep();
  EXPECT_HR(plain(L"SweepDefinition")(L"SetTwistPoints", points, directions).Result(), E_FAIL);
  ASSERT_OK(
      plain(L"SetSectionTwists", points, directions, LONG{kNormalToPathSweepOrientation}, VARIANT{})
          .Result());
  EXPECT_EQ(plain(L"SweepType").Integer(), kPathAndSectionTwistsSweepType);
}

// Points of 3D sketches turn sections as points of planar sketches do, and are handed back.
TEST_F(SweepTest, SectionTwistsTakePointsOfSketchesInSpace) {
  const Late host(host_.p);
  const Late sketch = Sketch(1);
  const Late fit = host(L"NewCollection");
  fit(L"Add", Point2(0, 0));
  fit(L"Add", Point2(1, 3));
  fit(L"Add", Point2(0, 6));
  const Late path = Sweeps()(L"CreatePath", sketch(L"SketchSplines")(L"Add", fit));
  const Late spatial = Part()(L"Sketches3D")(L"Add");
  const Late point = spatial(L"SketchPoints3D")(L"Add", host(L"Point", 0.0, 2.0, 1.0));
  const Late points = host(L"NewCollection");
  points(L"Add", point);
  // One collection may mix a point of a 3D sketch with one of a planar sketch. They keep their
  // order and are paired with the directions by position.
  points(L"Add", sketch(L"SketchPoints")(L"Add", Point2(0, 4)));
  const Late directions = host(L"NewCollection");
  directions(L"Add", host(L"Vector", 1.0, 0.0, 0.0));
  directions(L"Add", host(L"Vector", 0.0, 0.0, 1.0));
  // Along curves of a 3D sketch, too, only splines are followed.
  const Late spatialLine = spatial(L"SketchLines3D")(
      L"AddByTwoPoints", host(L"Point", 5.0, 0.0, 0.0), host(L"Point", 5.0, 0.0, 6.0), false);
  EXPECT_HR(Sweeps()(L"AddUsingPathAndSectionTwists", circleProfile_,
                     Sweeps()(L"CreatePath", spatialLine), LONG{kNewBodyOperation}, points,
                     directions, LONG{kNormalToPathSweepOrientation}, VARIANT{})
                .Result(),
            E_INVALIDARG);
  const Late sweep =
      Sweeps()(L"AddUsingPathAndSectionTwists", circleProfile_, path, LONG{kNewBodyOperation},
               points, directions, LONG{kNormalToPathSweepOrientation}, VARIANT{});
  ASSERT_OK(sweep.Result());
  CComPtr<IDispatch> at;
  CComPtr<IDispatch> to;
  ASSERT_OK(sweep(L"SweepDefinition").As<SweepDefinition>()->GetTwistPoints(&at, &to));
  EXPECT_EQ(Late(at)(L"Count").Integer(), 2);
  EXPECT_TRUE(IsSameObject(Late(at)(L"Item", 1).Object(), point.Object()));
  EXPECT_DOUBLE_EQ(Late(to)(L"Item", 1)(L"X").Number(), 1);

  // A point that stands for nothing of a sketch is refused, and the twists stay.
  const Late work = host(L"NewCollection");
  work(L"Add", Part()(L"WorkPoints")(L"Item", 1));
  EXPECT_HR(sweep(L"SweepDefinition")(L"SetTwistPoints", work, directions).Result(), E_INVALIDARG);
  at.Release();
  to.Release();
  ASSERT_OK(sweep(L"SweepDefinition").As<SweepDefinition>()->GetTwistPoints(&at, &to));
  EXPECT_EQ(Late(at)(L"Count").Integer(), 2);
}

// A solid sweep moves a body along a path: it keeps its inputs and shapes nothing.
TEST_F(SweepTest, SolidSweepsMoveABody) {
  const Late block = Sketch(3);
  block(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(10, 0), Point2(12, 2));
  ASSERT_OK(Extrusions()(L"AddByDistance", block(L"Profiles")(L"AddRegionProfile"), 1.0,
                         LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation})
                .Result());
  const Late body = Part()(L"SurfaceBodies")(L"Item", 1);
  const Late plane = Part()(L"WorkPlanes")(L"Item", 3);
  const Late axis = Part()(L"WorkAxes")(L"Item", 3);
  const Late along = Sketch(1)(L"SketchLines")(L"AddByTwoPoints", Point2(3, 0), Point2(3, 6));
  const Late path = Sweeps()(L"CreatePath", along);
  // An empty collection stands for no participating bodies.
  const Late none = Late(host_.p)(L"NewCollection");
  const Late definition =
      Sweeps()(L"CreateSolidSweepDefinition", body, path, LONG{kNewBodyOperation}, none, false);
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Type").Integer(), kSolidSweepDefinitionObject);
  EXPECT_EQ(definition(L"Orientation").Integer(), kNormalToPathSweepOrientation);
  // On a client's definition the angle is a plain number or the text that was given, since no
  // feature exists yet to own a parameter. On the made sweep the same property is a parameter,
  // read through its Value.
  EXPECT_EQ(definition(L"TwistAngle").Value().vt, VT_R8);
  EXPECT_FALSE(definition(L"TwistAxis").Object());
  EXPECT_FALSE(definition(L"DirectionEntity").Object());
  EXPECT_TRUE(IsSameObject(definition(L"SweptBody").Object(), body.Object()));
  // A definition made by a client cannot be copied. Only the one read from a made feature can, as
  // is done further down.
  EXPECT_HR(definition(L"Copy").Result(), E_NOTIMPL);
  EXPECT_HR(
      Sweeps()(L"CreateSolidSweepDefinition", path, path, LONG{kNewBodyOperation}, none, false)
          .Result(),
      E_INVALIDARG);
  EXPECT_HR(definition.Put(L"TwistAxis", plane), E_INVALIDARG);
  ASSERT_OK(definition.Put(L"DirectionEntity", plane));
  // Asking for the direction orientation without naming a direction leaves the definition
  // incomplete, although an entity was put just before, and adding it is refused. Passing the
  // plane in the same call is what makes it complete.
  ASSERT_OK(definition(L"SetOrientation", LONG{kDirectionSweepOrientation}).Result());
  EXPECT_HR(Sweeps()(L"AddBySolidSweepDefinition", definition).Result(), E_INVALIDARG);
  ASSERT_OK(definition(L"SetOrientation", LONG{kDirectionSweepOrientation}, plane).Result());
  ASSERT_OK(definition(L"SetTwist", L"5 deg", axis).Result());

  const Late sweep = Sweeps()(L"AddBySolidSweepDefinition", definition);
  ASSERT_OK(sweep.Result());
  EXPECT_TRUE(sweep(L"IsSolidSweep").Flag());
  // The two kinds of sweep exclude each other's descriptions. A solid sweep has no SweepDefinition
  // and a profile sweep has no SolidSweepDefinition, and both answer with a null object and not
  // with an error. Definition does fail, and its text points to the property to use.
  EXPECT_FALSE(sweep(L"SweepDefinition").Object());
  EXPECT_HR(sweep(L"Definition").Result(), E_FAIL);
  EXPECT_EQ(sweep(L"Definition").Description(),
            L"SweepFeature.Definition failed: a solid sweep is described by its "
            L"SolidSweepDefinition");
  EXPECT_FALSE(AddSweep()(L"SolidSweepDefinition").Object());
  // Removes the profile sweep that was added only to see its empty property. The failing volume
  // below is then due to the solid sweep alone.
  part_->Undo();
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);
  const Late live = sweep(L"SolidSweepDefinition");
  ASSERT_OK(live.Result());
  EXPECT_TRUE(IsSameObject(live(L"Parent").Object(), sweep.Object()));
  EXPECT_TRUE(IsSameObject(live(L"SweptBody").Object(), body.Object()));
  EXPECT_TRUE(IsSameObject(live(L"DirectionEntity").Object(), plane.Object()));
  EXPECT_TRUE(IsSameObject(live(L"TwistAxis").Object(), axis.Object()));
  EXPECT_NEAR(live(L"TwistAngle")(L"Value").Number(), kPi / 36, 1e-12);
  EXPECT_EQ(live(L"Orientation").Integer(), kDirectionSweepOrientation);
  EXPECT_FALSE(live(L"SweptBodyFlag").Flag());

  // The copy carries the twist and the direction, so it can be added.
  const Late copy = live(L"Copy");
  ASSERT_OK(copy.Result());
  EXPECT_EQ(copy(L"Orientation").Integer(), kDirectionSweepOrientation);
  EXPECT_EQ(copy(L"TwistAngle").Text(), L"5 deg");
  EXPECT_TRUE(IsSameObject(copy(L"DirectionEntity").Object(), plane.Object()));
  // A copy is accepted as the new description, while the feature's own live definition is refused.
  // To change several values at once, take a copy, edit it and put it back.
  ASSERT_OK(sweep.Put(L"SolidSweepDefinition", copy));
  EXPECT_HR(sweep.Put(L"SolidSweepDefinition", live), E_FAIL);

  // Edits through the feature's definition.
  EXPECT_HR(live.Put(L"Orientation", LONG{kDirectionSweepOrientation}), S_OK);
  ASSERT_OK(live.Put(L"Orientation", LONG{kNormalToPathSweepOrientation}));
  EXPECT_HR(live.Put(L"Orientation", LONG{kDirectionSweepOrientation}), E_FAIL);
  EXPECT_HR(live.Put(L"DirectionEntity", plane), E_FAIL);
  EXPECT_HR(live(L"SetOrientation", LONG{kDirectionSweepOrientation}).Result(), E_INVALIDARG);
  ASSERT_OK(live.Put(L"SweptBodyFlag", true));
  EXPECT_TRUE(live(L"SweptBodyFlag").Flag());
  ASSERT_OK(live.Put(L"SweptBody", body));
  EXPECT_HR(live.Put(L"SweptBody", path), E_INVALIDARG);
  ASSERT_OK(live.Put(L"TwistAngle", L"10 deg"));
  EXPECT_NEAR(live(L"TwistAngle")(L"Value").Number(), kPi / 18, 1e-12);
  // After three undos the flag is back to false, and after the fourth the orientation that was
  // changed before it is back as well, this time with no direction having to be given.
  part_->Undo();
  part_->Undo();
  part_->Undo();
  EXPECT_FALSE(live(L"SweptBodyFlag").Flag());
  part_->Undo();
  EXPECT_EQ(live(L"Orientation").Integer(), kDirectionSweepOrientation);
}

// Another body takes the place of the swept one and the flag stays; a copy keeps the twist.
TEST_F(SweepTest, SolidSweepTakesAnotherBodyAndCopiesItsTwist) {
  const Late blocks = Sketch(3);
  blocks(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(10, 0), Point2(12, 2));
  ASSERT_OK(Extrusions()(L"AddByDistance", blocks(L"Profiles")(L"AddRegionProfile"), 1.0,
                         LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation})
                .Result());
  const Late others = Sketch(3);
  others(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(20, 0), Point2(22, 2));
  ASSERT_OK(Extrusions()(L"AddByDistance", others(L"Profiles")(L"AddRegionProfile"), 1.0,
                         LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation})
                .Result());
  // The bodies are listed in the order they were made, so item 1 is the block at 10 to 12 and item
  // 2 the one at 20 to 22.
  const Late first = Part()(L"SurfaceBodies")(L"Item", 1);
  const Late second = Part()(L"SurfaceBodies")(L"Item", 2);
  const Late axis = Part()(L"WorkAxes")(L"Item", 3);
  const Late along = Sketch(1)(L"SketchLines")(L"AddByTwoPoints", Point2(3, 0), Point2(3, 6));
  const Late none = Late(host_.p)(L"NewCollection");
  // The last argument sets the flag of the swept body, true here, which the exchange of bodies
  // below must not reset.
  const Late definition =
      Sweeps()(L"CreateSolidSweepDefinition", first, Sweeps()(L"CreatePath", along),
               LONG{kNewBodyOperation}, none, true);
  ASSERT_OK(definition(L"SetTwist", L"5 deg", axis).Result());
  const Late sweep = Sweeps()(L"AddBySolidSweepDefinition", definition);
  ASSERT_OK(sweep.Result());
  const Late live = sweep(L"SolidSweepDefinition");

  ASSERT_OK(live.Put(L"SweptBody", second));
  EXPECT_TRUE(IsSameObject(live(L"SweptBody").Object(), second.Object()));
  EXPECT_TRUE(live(L"SweptBodyFlag").Flag());
  part_->Undo();
  EXPECT_TRUE(IsSameObject(live(L"SweptBody").Object(), first.Object()));

  const Late copy = live(L"Copy");
  ASSERT_OK(copy.Result());
  EXPECT_TRUE(IsSameObject(copy(L"TwistAxis").Object(), axis.Object()));
  EXPECT_EQ(copy(L"TwistAngle").Text(), L"5 deg");
  // The twist was set without a direction, so the copy holds none. It can be added as it is,
  // because the default orientation, normal to the path, needs no direction.
  EXPECT_FALSE(copy(L"DirectionEntity").Object());
  ASSERT_OK(Sweeps()(L"AddBySolidSweepDefinition", copy).Result());
}

// A reference to a sweep outlives the sweep: it fails while the feature is gone and works again
// after the undo, which brings back the same object and not a new one like it.
TEST_F(SweepTest, DeletingTheSweepAndUndoing) {
  const Late sweep = AddSweep();
  // Called without arguments, this takes the sweep out of the part, as the count of 0 shows.
  ASSERT_OK(sweep(L"ApplyThreeFlagOperation").Result());
  EXPECT_EQ(Sweeps()(L"Count").Integer(), 0);
  EXPECT_HR(sweep(L"SweepType").Result(), E_FAIL);
  part_->Undo();
  EXPECT_TRUE(IsSameObject(Sweeps()(L"Item", 1).Object(), sweep.Object()));
  EXPECT_EQ(sweep(L"SweepType").Integer(), kPathSweepType);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 6 * kPi, 1e-9);
}

// A client's definition is a holder of values with no feature behind it, so its parent and its
// guide rail are null. Values are checked as they are put, and AddByDefinition turns them into a
// sweep whose angles are parameters.
TEST_F(SweepTest, ClientDefinitionKeepsItsValuesAndMakesASweep) {
  const Late path = Sweeps()(L"CreatePath", axisLine_);
  const Late definition = Sweeps()(L"CreateSweepDefinition", LONG{kPathSweepDefinition},
                                   circleProfile_, path, LONG{kNewBodyOperation});
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Type").Integer(), kSweepDefinitionObject);
  EXPECT_EQ(definition(L"Orientation").Integer(), kNormalToPathSweepOrientation);
  EXPECT_EQ(definition(L"ScaleMode").Integer(), kXSweepScaling);
  EXPECT_EQ(definition(L"TaperAngle").Value().vt, VT_R8);
  EXPECT_DOUBLE_EQ(definition(L"TwistAngle").Number(), 0);
  EXPECT_FALSE(definition(L"GuideRail").Object());
  EXPECT_FALSE(definition(L"Parent").Object());
  EXPECT_EQ(definition(L"ParticipatingSolids")(L"Count").Integer(), 0);
  EXPECT_HR(definition(L"Copy").Result(), E_NOTIMPL);
  EXPECT_TRUE(IsSameObject(definition(L"Path").Object(), path.Object()));

  // A refused value leaves what the definition held.
  EXPECT_HR(definition.Put(L"Profile", path), E_FAIL);
  EXPECT_TRUE(IsSameObject(definition(L"Profile").Object(), circleProfile_.Object()));
  // The text is a well-formed length, but an angle is wanted, so the unit decides. The value held
  // before stays at 0.
  EXPECT_HR(definition.Put(L"TaperAngle", L"3 cm"), E_INVALIDARG);
  EXPECT_DOUBLE_EQ(definition(L"TaperAngle").Number(), 0);
  ASSERT_OK(definition.Put(L"TwistAngle", L"10 deg"));
  // The text is kept as it was written and not turned into a number, so the unit the client chose
  // can be read back.
  EXPECT_EQ(definition(L"TwistAngle").Text(), L"10 deg");

  const Late sweep = Sweeps()(L"AddByDefinition", definition);
  ASSERT_OK(sweep.Result());
  // Twisted, each section is still the disc: the volume is measured and the area is not.
  EXPECT_NEAR(Mass()(L"Volume").Number(), 6 * kPi, 1e-9);
  EXPECT_HR(Mass()(L"Area").Result(), E_FAIL);
  EXPECT_NEAR(sweep(L"SweepDefinition")(L"TwistAngle")(L"Value").Number(), kPi / 18, 1e-12);
}

// The live definition reads and edits the feature in place, while its copy stands apart until it
// is put back. The taper set on the copy therefore changes nothing before the assignment.
TEST_F(SweepTest, FeatureDefinitionReadsEditsAndCopies) {
  const Late sweep = AddSweep();
  const Late definition = sweep(L"SweepDefinition");
  ASSERT_OK(definition.Result());
  EXPECT_TRUE(IsSameObject(definition(L"Parent").Object(), sweep.Object()));
  EXPECT_EQ(definition(L"SweepType").Integer(), kPathSweepDefinition);
  EXPECT_EQ(definition(L"Operation").Integer(), kNewBodyOperation);
  EXPECT_DOUBLE_EQ(definition(L"TaperAngle")(L"Value").Number(), 0);
  EXPECT_HR(definition.Put(L"SweepType", LONG{kPathAndGuideRailSweepDefinition}), E_NOTIMPL);
  EXPECT_HR(definition(L"AffectedOccurrences").Result(), E_NOTIMPL);

  ASSERT_OK(definition.Put(L"Orientation", LONG{kParallelToOriginalProfileSweepOrientation}));
  const Late copy = definition(L"Copy");
  ASSERT_OK(copy.Result());
  EXPECT_EQ(copy(L"Orientation").Integer(), kParallelToOriginalProfileSweepOrientation);
  EXPECT_TRUE(IsSameObject(copy(L"Profile").Object(), circleProfile_.Object()));
  ASSERT_OK(copy.Put(L"TaperAngle", L"1 deg"));

  // The copy remakes the feature: a tapered sweep is no prism.
  ASSERT_OK(sweep.Put(L"SweepDefinition", copy));
  // Read through the definition fetched at the start, which follows the feature even after its
  // whole description was replaced.
  EXPECT_NEAR(definition(L"TaperAngle")(L"Value").Number(), kPi / 180, 1e-12);
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);
  EXPECT_HR(sweep.Put(L"SweepDefinition", definition), E_FAIL);
  // Replacing the description is one step, whatever number of values differ, so one undo restores
  // the untapered prism. The orientation set before the copy was taken remains.
  part_->Undo();
  EXPECT_NEAR(Mass()(L"Volume").Number(), 6 * kPi, 1e-9);
}

TEST_F(SweepTest, ArgumentsAreRead) {
  const Late path = Sweeps()(L"CreatePath", axisLine_);
  EXPECT_HR(Sweeps()(L"Add", path, path, LONG{kNewBodyOperation}).Result(), E_FAIL);
  // A profile is not the interface that the path parameter asks for, so the late-bound call fails
  // while converting its arguments. A path given as the profile above does arrive and is refused
  // by the method with E_FAIL.
  EXPECT_HR(Sweeps()(L"Add", circleProfile_, circleProfile_, LONG{kNewBodyOperation}).Result(),
            DISP_E_TYPEMISMATCH);
  EXPECT_HR(Sweeps()(L"Add", circleProfile_, path, LONG{0x1234}).Result(), E_INVALIDARG);
  EXPECT_EQ(Sweeps()(L"Count").Integer(), 0);
  // The questions that need a modeller's sweep frames read their arguments first.
  const Late point = Late(host_.p)(L"Point", 0.0, 0.0, 1.0);
  // E_NOTIMPL here means that the arguments were accepted. A path or a single open curve passes,
  // while a closed circle, or a line in place of the point, is refused as invalid before that
  // answer is reached.
  EXPECT_HR(Sweeps()(L"GetPathCurvesAtPoint", path, point).Result(), E_NOTIMPL);
  EXPECT_HR(Sweeps()(L"GetPathCurvesAtPoint", axisLine_, point).Result(), E_NOTIMPL);
  EXPECT_HR(Sweeps()(L"GetPathCurvesAtPoint", circle_, point).Result(), E_INVALIDARG);
  EXPECT_HR(Sweeps()(L"GetPathCurvesAtPoint", path, axisLine_).Result(), E_INVALIDARG);
  // A line of a 3D sketch is an open curve, and its point is none.
  const Late lines3d = Part()(L"Sketches3D")(L"Add")(L"SketchLines3D");
  const Late line3d = lines3d(L"AddByTwoPoints", point, Late(host_.p)(L"Point", 0.0, 2.0, 1.0));
  EXPECT_HR(Sweeps()(L"GetPathCurvesAtPoint", line3d, point).Result(), E_NOTIMPL);
  EXPECT_HR(Sweeps()(L"GetPathCurvesAtPoint", line3d(L"StartSketchPoint"), point).Result(),
            E_INVALIDARG);

  // A profile is no path: the sweep keeps the one it has.
  const Late sweep = AddSweep();
  ASSERT_OK(sweep.Result());
  EXPECT_HR(sweep.Put(L"Path", circleProfile_), DISP_E_TYPEMISMATCH);
  // An early-bound client can hand any object over as a path.
  const CComPtr<IDispatch> profile = circleProfile_.As<IDispatch>();
  // The cast skips the conversion that stops a late-bound caller, so the setter receives an object
  // that is no path and has to find that out itself. The code is therefore E_INVALIDARG and not a
  // type mismatch.
  EXPECT_HR(sweep.As<SweepFeature>()->put_Path(reinterpret_cast<Path*>(profile.p)), E_INVALIDARG);
  EXPECT_TRUE(
      IsSameObject(sweep(L"Path")(L"Item", 1)(L"SketchEntity").Object(), axisLine_.Object()));
}

}  // namespace
