/*
 * Checks the hole features of a part through late-bound calls: adding, placing, editing, tapping,
 * deleting and undoing holes, and refusing bad input. HoleTest builds a block, a sketch and three
 * points in its member initializers; the tests then chain calls on Late, where Result() gives a
 * call's HRESULT and Object(), Number() and the like its value. Many checks pair a setting read
 * from the hole with the mass properties of the body, so a setting that is stored but not cut
 * shows up. Bare lengths are centimetres and texts carry their own unit: "10 mm" reads back as
 * 1.0. The scene test at the end uses HolesScene() in place of the fixture.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "dsgmodel/features/placed/hole.h"
#include "featsvc/feature_service.h"
#include "featsvc/placed/hole_operations.h"
#include "features/feature_test.h"
#include "features/placed/holes_scene.h"
#include "idl/components.h"
#include "idl/features/extents.h"
#include "idl/features/placed/hole.h"
#include "idl/topology.h"
#include "objpaths/object.h"
#include "support/refusals.h"

namespace {

using std::numbers::pi;

// For values read back as set or placed exactly. Checks against decimals written out to six places
// use 1e-6 instead, since those are rounded.
constexpr double kTolerance = 1e-9;

// A block from AddBlock(4, 4, 2) whose top face T lies at z = 2, and a sketch on T with the
// points S1 over (1, 1), S2 over (3, 1) and S3 over (0.3, 2).
class HoleTest : public FeaturePartTest {
 protected:
  // Fetches the collection anew at each use, so a count read through it reflects the edits made
  // just before.
  Late Holes() const { return features_(L"HoleFeatures"); }
  // Adds a point to sketch_, so it can run in an initializer only after sketch_ has been built.
  Late Point(double x, double y) const { return sketch_(L"SketchPoints")(L"Add", Point2(x, y)); }

  // Through all, 10 mm, at S1 and S2.
  Late AddThroughHole() const {
    // One feature drills both points: the count of holes rises by 1 while the body loses two
    // cylinders, 2 * pi * 0.5^2 * 2 = pi. The call's result is not checked here; a caller that
    // needs it must look at Result().
    return Holes()(L"AddThroughAllHole1", Collection({s1_, s2_}), L"10 mm",
                   LONG{kDefaultExtentDirection});
  }

  // Members are initialized in the order of their declaration, and this order matters: the block
  // comes first, then the sketch on its top, then the points, which Point() adds to that sketch.
  RDxBody* const block_ = AddBlock(part_, 4, 4, 2);
  // The translation lifts the sketch plane to z = 2 and leaves x and y alone, so a sketch point's
  // coordinates are also its place over the block.
  const Late sketch_{
      part_.Wrap<PlanarSketch>(KxSeedPlanarSketch(part_, ZmGeMatrix3d::translation({0, 0, 2})))};
  const Late s1_ = Point(1, 1);
  const Late s2_ = Point(3, 1);
  // Only 0.3 from the side at x = 0: a 10 mm hole here, of radius 0.5, reaches to x = -0.2 and
  // breaks out of the block. Tests use it to make a hole that is added but cannot be cut.
  const Late s3_ = Point(0.3, 2);
};

// Walks one hole through its whole life in a single part: placement, cut, bore, blind depth, tap,
// a second hole that spoils the body, deletion and undo. The steps build on each other, so a step
// put in the middle changes the volumes expected after it.
TEST_F(HoleTest, TheClientsRoadThroughTheBlock) {
  const Late placement = Holes()(L"CreateSketchPlacement", Collection({s1_, s2_}));
  ASSERT_OK(placement.Result());
  EXPECT_EQ(placement(L"Type").Integer(), 0x5013B00);
  // A placement that no hole owns yet has no parent. The read succeeds and gives a null object; it
  // does not fail. The hole's own placement, further down, names the hole as its parent.
  const Late noParent = placement(L"Parent");
  EXPECT_OK(noParent.Result());
  EXPECT_FALSE(noParent.Object());

  const Late hole =
      Holes()(L"AddThroughAllHole1", placement, L"10 mm", LONG{kDefaultExtentDirection});
  ASSERT_OK(hole.Result());
  EXPECT_EQ(Holes()(L"Count").Integer(), 1);
  EXPECT_EQ(hole(L"Extent")(L"Type").Integer(), kThroughAllExtentObject);
  // A through hole reports the depth it really cuts, the block's height of 2.
  EXPECT_NEAR(hole(L"HoleDepth").Number(), 2.0, kTolerance);
  // Each hole has radius 0.5 and depth 2 and removes pi / 2, so two remove pi from the block's 32.
  EXPECT_NEAR(Mass()(L"Volume").Number(), 32 - pi, 1e-6);
  // The block's 64, less four discs of pi / 4 where the holes open, plus two walls of 2 * pi: 64 +
  // 3 * pi = 73.424778.
  EXPECT_NEAR(Mass()(L"Area").Number(), 73.424778, 1e-6);
  EXPECT_NEAR(Mass()(L"CenterOfMass")(L"X").Number(), 2, 1e-6);
  // Both holes lie at y = 1, which shifts the centre away from them: (32 * 2 - pi * 1) / (32 - pi)
  // = 2.108862. In x they lie evenly about 2, so that coordinate stays.
  EXPECT_NEAR(Mass()(L"CenterOfMass")(L"Y").Number(), 2.108862, 1e-6);
  EXPECT_NEAR(Mass()(L"CenterOfMass")(L"Z").Number(), 1, 1e-6);

  ASSERT_OK(hole(L"SetCounterbore", L"16 mm", 0.5).Result());
  EXPECT_EQ(hole(L"HoleType").Integer(), kCounterboreHole);
  // The bore widens the radius from 0.5 to 0.8 over a depth of 0.5, which takes pi * (0.64 - 0.25)
  // * 0.5 = 0.612611 more from each hole: 32 - pi - 2 * 0.612611 = 27.633186.
  EXPECT_NEAR(Mass()(L"Volume").Number(), 27.633186, 1e-6);
  // Held across the change of extent, so that the object handed out afterwards can be compared
  // with it.
  const Late throughAll = hole(L"Extent");
  ASSERT_OK(hole(L"SetDistanceExtent", 1.5, LONG{kDefaultExtentDirection}, false).Result());
  const Late distance = hole(L"Extent");
  EXPECT_EQ(distance(L"Type").Integer(), kDistanceExtentObject);
  // A change of the extent's kind hands out another object; the old one is not turned into the new
  // kind.
  EXPECT_FALSE(IsSameObject(distance.Object(), throughAll.Object()));
  EXPECT_EQ(hole(L"DrillPointType").Integer(), kAngledDrillPoint);
  // 118 degrees in radians, which the hole takes without being given an angle.
  EXPECT_NEAR(hole(L"DrillPointAngle")(L"Value").Number(), 2.059489, 1e-6);
  EXPECT_NEAR(hole(L"HoleDepth").Number(), 1.5, kTolerance);
  // The depth of 1.5 counts from the top, takes in the bore and leaves out the drill point. Each
  // hole removes pi * 0.64 * 0.5 for the bore, pi * 0.25 * 1 for the drill and pi * 0.25 *
  // 0.300430 / 3 for the cone, 1.869360 in all, so 32 - 2 * 1.869360 = 28.261279.
  EXPECT_NEAR(Mass()(L"Volume").Number(), 28.261279, 1e-6);

  // A tap marks the hole and leaves its body as it was.
  const Late tap = Holes()(L"CreateStandardThreadInfoFromTable", false, L"M", L"M10x1.5", L"6H",
                           true, CComVariant());
  ASSERT_OK(hole.Put(L"ThreadInfo", tap));
  EXPECT_TRUE(hole(L"HasThread").Flag());
  EXPECT_NEAR(hole(L"ThreadInfo")(L"NumericPitch").Number(), 1.5, kTolerance);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 28.261279, 1e-6);
  // Taking the thread away leaves a plain diameter to read again, the 10 mm that the hole was made
  // with.
  ASSERT_OK(hole.Put(L"HasThread", false));
  EXPECT_NEAR(hole(L"HoleDiameter")(L"Value").Number(), 1.0, kTolerance);

  const Late own = hole(L"PlacementDefinition");
  ASSERT_OK(own.Result());
  // Unlike the placement made at the start of the test, this one belongs to the hole.
  EXPECT_TRUE(IsSameObject(own(L"Parent").Object(), hole.Object()));
  EXPECT_TRUE(IsSameObject(hole(L"PlacementDefinition").Object(), own.Object()));
  // Putting back the hole's own definition is accepted and changes nothing: the same object is
  // handed out afterwards, with both centres and the same volume.
  EXPECT_OK(hole.Put(L"PlacementDefinition", own));
  EXPECT_TRUE(IsSameObject(hole(L"PlacementDefinition").Object(), own.Object()));
  EXPECT_EQ(hole(L"CenterPoints")(L"Count").Integer(), 2);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 28.261279, 1e-6);

  // A 10 mm hole at S3 cuts through the block's side. The add itself succeeds; the failure shows
  // only when the body is asked for.
  const Late outside =
      Holes()(L"AddDistanceHole1", Collection({s3_}), L"10 mm", 1.0, LONG{kDefaultExtentDirection});
  ASSERT_OK(outside.Result());
  EXPECT_EQ(Holes()(L"Count").Integer(), 2);
  // One hole that cannot be cut leaves the whole body unknown, so the reads of the first hole's
  // faces and range box fail too, though nothing about that hole has changed.
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);
  // Nor are the faces of that body known, the first hole's among them.
  EXPECT_HR(hole(L"FacesOfKind2").Result(), E_FAIL);
  EXPECT_HR(outside(L"FacesOfKind1").Result(), E_FAIL);
  EXPECT_HR(hole(L"Faces").Result(), E_FAIL);
  EXPECT_HR(hole(L"RangeBox").Result(), E_FAIL);
  // This call removes the feature. With the breaking hole gone, the body and the faces of the
  // first hole can be read again through the same objects.
  ASSERT_OK(outside(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_NEAR(Mass()(L"Volume").Number(), 28.261279, 1e-6);
  EXPECT_GT(hole(L"FacesOfKind2")(L"Count").Integer(), 0);
  // The drill point's cone reaches below the full diameter, to its apex.
  EXPECT_NEAR(hole(L"RangeBox")(L"MinPoint")(L"Z").Number(), 0.5 - 0.5 / std::tan(59 * pi / 180),
              1e-6);

  ASSERT_OK(hole(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_EQ(Holes()(L"Count").Integer(), 0);
  // The object held for a removed hole stays callable, but its reads fail until an undo brings the
  // hole back.
  EXPECT_HR(hole(L"HoleType").Result(), E_FAIL);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 32, 1e-9);
  // Undoes the last removal only. The count returns to 1, not 2, as the hole at S3 was removed in
  // a step of its own.
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_EQ(Holes()(L"Count").Integer(), 1);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 28.261279, 1e-6);
}

// The walls of a counterbored hole are both its cylinders, the bore's and the drill's: every
// cylinder among its faces, and one each of its radius.
TEST_F(HoleTest, BothCylindersOfACounterboreAreItsWalls) {
  const Late hole =
      Holes()(L"AddDistanceHole1", Collection({s1_}), L"10 mm", 1.5, LONG{kDefaultExtentDirection});
  ASSERT_OK(hole(L"SetCounterbore", L"16 mm", 0.5).Result());
  // One hole at S1 alone, so the two walls expected belong to the same centre. A feature with two
  // centres would give two walls for each.
  const Late walls = hole(L"FacesOfKind2");
  ASSERT_EQ(walls(L"Count").Integer(), 2);
  std::vector<double> radii;
  for (LONG index = 1; index <= 2; ++index) {
    const Late wall = walls(L"Item", index);
    ASSERT_EQ(wall(L"SurfaceType").Integer(), kCylinderSurface);
    radii.push_back(wall(L"Geometry")(L"Radius").Number());
  }
  // Sorted because the order in which the walls are listed is not part of what is checked: the
  // drill's radius 0.5 comes first, then the bore's 0.8.
  std::ranges::sort(radii);
  EXPECT_NEAR(radii[0], 0.5, kTolerance);
  EXPECT_NEAR(radii[1], 0.8, kTolerance);
  const Late faces = hole(L"Faces");
  int cylinders = 0;
  // Collections count from 1. This list takes in the hole's other faces as well, such as the drill
  // point's cone, so the cylinders are picked out by their surface type.
  for (LONG index = 1; index <= faces(L"Count").Integer(); ++index) {
    cylinders += faces(L"Item", index)(L"SurfaceType").Integer() == kCylinderSurface ? 1 : 0;
  }
  EXPECT_EQ(cylinders, 2);
  // Its end is the drill point's cone alone.
  EXPECT_EQ(hole(L"FacesOfKind1")(L"Count").Integer(), 1);
  // A tap of the hole lies on the drill's wall, not on the bore's.
  ASSERT_OK(hole.Put(L"ThreadInfo", Holes()(L"CreateStandardThreadInfoFromTable", false, L"M",
                                            L"M10x1.5", L"6H", true, CComVariant())));
  // The feature has one centre, and its tap is expected to give one base point, not a second one
  // for the bore.
  EXPECT_EQ(hole(L"ThreadInfo")(L"ThreadBasePoints")(L"Count").Integer(), 1);
}

// A placement applied anew replaces the one that the hole handed out, and so does undo.
TEST_F(HoleTest, APlacementOfAnotherKindReplacesTheOneHandedOut) {
  const Late hole = AddThroughHole();
  // Read before the change, so that the hole has already handed out a definition when another kind
  // of placement is applied.
  const Late sketched = hole(L"PlacementDefinition");
  EXPECT_EQ(sketched(L"Type").Integer(), 0x5013B00);
  // The point lies on the top face, at its middle, so the hole moves from two sketch points to one
  // place.
  const Late workPoint = Part()(L"WorkPoints")(L"AddFixed", Late(host_)(L"Point", 2, 2, 2));
  const Late atPoint = Holes()(L"CreatePointPlacement", workPoint, Part()(L"WorkAxes")(L"Item", 3));
  ASSERT_OK(atPoint.Result());
  ASSERT_OK(hole.Put(L"PlacementDefinition", atPoint));
  EXPECT_EQ(hole(L"PlacementType").Integer(), kPointHolePlacement);
  EXPECT_EQ(hole(L"PlacementDefinition")(L"Type").Integer(), 0x5013E00);
  // The new placement went in as one step: a single undo brings back the sketch placement, and the
  // definition read afterwards is of the sketch kind again.
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_EQ(hole(L"PlacementType").Integer(), kSketchHolePlacement);
  EXPECT_EQ(hole(L"PlacementDefinition")(L"Type").Integer(), 0x5013B00);
}

TEST_F(HoleTest, ThroughHoleOnSketchPointsReadsItsStates) {
  const Late hole = AddThroughHole();
  ASSERT_OK(hole.Result());
  EXPECT_EQ(Holes()(L"Count").Integer(), 1);
  // The collection gives the very object that the add returned, not a second one for the same
  // hole.
  EXPECT_TRUE(IsSameObject(Holes()(L"Item", 1).Object(), hole.Object()));
  EXPECT_EQ(hole(L"Type").Integer(), kHoleFeatureObject);
  EXPECT_EQ(Holes()(L"Type").Integer(), kHoleFeaturesObject);
  EXPECT_EQ(hole(L"HoleType").Integer(), kDrilledHole);
  EXPECT_NEAR(hole(L"HoleDiameter")(L"Value").Number(), 1.0, kTolerance);
  EXPECT_EQ(hole(L"PlacementType").Integer(), kSketchHolePlacement);
  const Late centers = hole(L"CenterPoints");
  ASSERT_EQ(centers(L"Count").Integer(), 2);
  // Centres are listed in the order in which the points were given, and they are the sketch's own
  // point objects.
  EXPECT_TRUE(IsSameObject(centers(L"Item", 1).Object(), s1_.Object()));
  EXPECT_TRUE(IsSameObject(centers(L"Item", 2).Object(), s2_.Object()));
  EXPECT_TRUE(IsSameObject(hole(L"Sketch").Object(), sketch_.Object()));
  EXPECT_EQ(hole(L"ExtentType").Integer(), kThroughAllExtent);
  EXPECT_EQ(hole(L"Extent")(L"Type").Integer(), kThroughAllExtentObject);
  // A through hole has no drill point. The read succeeds with a null object, so a caller must test
  // the object and not only the result.
  const Late angle = hole(L"DrillPointAngle");
  EXPECT_OK(angle.Result());
  EXPECT_FALSE(angle.Object());
  EXPECT_EQ(hole(L"PlacementType").Integer(), kSketchHolePlacement);
  EXPECT_FALSE(hole(L"TerminationFlag").Flag());
  EXPECT_HR(hole(L"AddParticipant", CComPtr<IDispatch>()).Result(), E_FAIL);
}

TEST_F(HoleTest, BoresAndExtentsFollowTheSetters) {
  const Late hole = AddThroughHole();
  ASSERT_OK(hole(L"SetCounterbore", L"16 mm", 0.5).Result());
  EXPECT_EQ(hole(L"HoleType").Integer(), kCounterboreHole);
  // Given as the text "16 mm" and read back in centimetres as 1.6.
  EXPECT_NEAR(hole(L"CounterboreDiameter")(L"Value").Number(), 1.6, kTolerance);
  EXPECT_NEAR(hole(L"CounterboreDepth")(L"Value").Number(), 0.5, kTolerance);
  // Sizes that belong to another kind of bore read as null with a success code.
  for (const wchar_t* other : {L"CountersinkAngle", L"CountersinkDiameter", L"SpotfaceDepth"}) {
    const Late none = hole(other);
    EXPECT_OK(none.Result()) << other;
    EXPECT_FALSE(none.Object()) << other;
  }
  // The depth of a countersink is a plain number and not an object that could be null, and its
  // read fails when the hole has none.
  EXPECT_HR(hole(L"CountersinkDepth").Result(), E_FAIL);

  const Late throughAll = hole(L"Extent");
  // The hole has been through all until now, so the drill point checked below comes with the new
  // extent: angled, at 118 degrees.
  ASSERT_OK(hole(L"SetDistanceExtent", 1.5, LONG{kDefaultExtentDirection}, false).Result());
  EXPECT_EQ(hole(L"ExtentType").Integer(), kDistanceExtent);
  const Late distance = hole(L"Extent");
  EXPECT_EQ(distance(L"Type").Integer(), kDistanceExtentObject);
  EXPECT_FALSE(IsSameObject(distance.Object(), throughAll.Object()));
  EXPECT_EQ(hole(L"DrillPointType").Integer(), kAngledDrillPoint);
  EXPECT_NEAR(hole(L"DrillPointAngle")(L"Value").Number(), 118 * pi / 180, 1e-6);
  EXPECT_FALSE(hole(L"IsDrillPointFlat").Flag());

  // Replaces the counterbore; a hole has one kind of bore at a time. At S1 and S2 the rims of
  // radius 1 just touch the block's sides and each other, so a volume check added here would have
  // to reckon with that.
  ASSERT_OK(hole(L"SetCountersink", L"2 cm", L"90 deg").Result());
  EXPECT_EQ(hole(L"HoleType").Integer(), kCountersinkHole);
  EXPECT_NEAR(hole(L"CountersinkAngle")(L"Value").Number(), pi / 2, kTolerance);
  // The cone runs from radius 1 at the rim to the hole's radius of 0.5 at half the angle: (1 -
  // 0.5) / tan(45 degrees) = 0.5.
  EXPECT_NEAR(hole(L"CountersinkDepth").Number(), 0.5, kTolerance);
  const Late none = hole(L"CounterboreDiameter");
  EXPECT_OK(none.Result());
  EXPECT_FALSE(none.Object());

  // A flat end has no angle, so the angle object that was there a moment ago now reads as null.
  ASSERT_OK(hole.Put(L"DrillPointType", LONG{kFlatDrillPoint}));
  EXPECT_TRUE(hole(L"IsDrillPointFlat").Flag());
  EXPECT_FALSE(hole(L"DrillPointAngle").Object());
  ASSERT_OK(hole(L"SetPlain").Result());
  EXPECT_EQ(hole(L"HoleType").Integer(), kDrilledHole);
  ASSERT_OK(hole(L"SetThroughAllExtent", LONG{kDefaultExtentDirection}).Result());
  EXPECT_EQ(hole(L"Extent")(L"Type").Integer(), kThroughAllExtentObject);
}

TEST_F(HoleTest, HolesThatCannotExistAreRefused) {
  const Late points = Collection({s1_});
  // Checks the result alone. That nothing was added or changed is checked separately, by the
  // counts and reads that follow.
  const auto refused = [&](const Late& call) { EXPECT_HR(call.Result(), E_INVALIDARG); };
  // A diameter must be above 0. It is tried both as a bare number and as a text with a unit, since
  // both forms are accepted.
  refused(Holes()(L"AddThroughAllHole1", points, 0.0, LONG{kDefaultExtentDirection}));
  refused(Holes()(L"AddThroughAllHole1", points, L"-1 mm", LONG{kDefaultExtentDirection}));
  // For a blind hole the depth, too, must be above 0.
  refused(Holes()(L"AddDistanceHole1", points, 1.0, 0.0, LONG{kDefaultExtentDirection}));
  // A bore no wider than the hole, or no shallower than a blind hole.
  refused(Holes()(L"AddThroughAllHole2", points, 1.0, LONG{kDefaultExtentDirection}, 1.0, 0.5));
  // The bore is wide enough, 1.5 over 1.0, but its depth of 1.0 equals that of the hole, which
  // would leave nothing of the drilled part. Equality is refused, not only excess.
  refused(Holes()(L"AddDistanceHole2", points, 1.0, 1.0, LONG{kDefaultExtentDirection}, 1.5, 1.0));
  // Countersink and drill point angles outside 0 to 180 degrees.
  refused(
      Holes()(L"AddThroughAllHole3", points, 1.0, LONG{kDefaultExtentDirection}, 1.5, L"180 deg"));
  // The limits themselves are refused: 180 degrees for the countersink above and 0 degrees for the
  // drill point here.
  refused(Holes()(L"AddDistanceHole1", points, 1.0, 1.0, LONG{kDefaultExtentDirection},
                  LONG{kAngledDrillPoint}, L"0 deg"));
  refused(
      Holes()(L"AddDistanceHole1", points, 1.0, 1.0, LONG{kDefaultExtentDirection}, LONG{0x1F006}));
  // Not sketch points, or none.
  refused(Holes()(L"AddThroughAllHole1", Collection({}), 1.0, LONG{kDefaultExtentDirection}));
  // A work point is a point, but not one of a sketch, and this method takes only sketch points in
  // a collection.
  refused(Holes()(L"AddThroughAllHole1", Collection({Part()(L"WorkPoints")(L"Item", 1)}), 1.0,
                  LONG{kDefaultExtentDirection}));
  // Refused adds leave no feature behind.
  EXPECT_EQ(Holes()(L"Count").Integer(), 0);

  // A parameter edited to make such a hole leaves it, and its body cannot be measured.
  const Late bored = Holes()(L"AddThroughAllHole2", Collection({s2_}), L"10 mm",
                             LONG{kDefaultExtentDirection}, L"16 mm", 0.5);
  ASSERT_OK(bored.Result());
  EXPECT_OK(Mass()(L"Volume").Result());
  // The drill becomes 2.0 wide inside a bore of 1.6. The same sizes would be refused in an add or
  // a setter, but an edit of the parameter succeeds and the damage shows up in the body.
  ASSERT_OK(bored(L"HoleDiameter").Put(L"Expression", L"20 mm"));
  EXPECT_EQ(Holes()(L"Count").Integer(), 1);
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);
  // Removes the broken hole, so that the checks that follow start from a part without holes.
  ASSERT_OK(bored(L"ApplyThreeFlagOperation", false, false, false).Result());

  // An edit that would make such a hole changes nothing.
  const Late hole = AddThroughHole();
  // A bore of 0.5 is narrower than the hole's 1.0. The setter checks before it changes anything,
  // and the hole stays drilled.
  refused(hole(L"SetCounterbore", 0.5, 0.5));
  EXPECT_EQ(hole(L"HoleType").Integer(), kDrilledHole);
  refused(hole(L"SetDistanceExtent", -1.0, LONG{kDefaultExtentDirection}, true));
  EXPECT_EQ(hole(L"ExtentType").Integer(), kThroughAllExtent);
}

// A diameter that no hole can have names the diameter and says why.
TEST_F(HoleTest, ADiameterThatNoHoleHasSaysWhy) {
  // Takes a variant so that the same call can be given a text or a number. Both forms must end in
  // the same message.
  const auto through = [&](const CComVariant& diameter) {
    return Holes()(L"AddThroughAllHole1", Collection({s1_}), diameter,
                   LONG{kDefaultExtentDirection});
  };
  // Each row holds a name for the case, the call, its HRESULT and the full description, which
  // begins with the object and method that refused. A change to the wording has to be made here
  // too.
  ExpectRefusals({
      {"a negative diameter", [&] { return through(CComVariant(L"-5 mm")); }, E_INVALIDARG,
       L"HoleFeatures.AddThroughAllHole1 failed: no hole can be made: its diameter is not above 0"},
      {"a diameter of 0", [&] { return through(CComVariant(0.0)); }, E_INVALIDARG,
       L"HoleFeatures.AddThroughAllHole1 failed: no hole can be made: its diameter is not above 0"},
  });
}

TEST_F(HoleTest, OlderAddsTakeAFlagForTheDrillPoint) {
  // The last argument chooses the end: true gives a flat one, false an angled one. No angle can be
  // given this way, so the angled hole gets 118 degrees.
  const Late flat = Holes()(L"AddDistanceHoleFlag1", Collection({s1_}), 1.0, 1.0,
                            LONG{kDefaultExtentDirection}, true);
  ASSERT_OK(flat.Result());
  EXPECT_EQ(flat(L"DrillPointType").Integer(), kFlatDrillPoint);
  EXPECT_TRUE(flat(L"IsDrillPointFlat").Flag());
  const Late angled = Holes()(L"AddDistanceHoleFlag1", Collection({s2_}), 1.0, 1.0,
                              LONG{kDefaultExtentDirection}, false);
  EXPECT_EQ(angled(L"DrillPointType").Integer(), kAngledDrillPoint);
  EXPECT_NEAR(angled(L"DrillPointAngle")(L"Value").Number(), 118 * pi / 180, 1e-6);
}

TEST_F(HoleTest, DeletionUndoAndTheParameterFollow) {
  const Late hole = AddThroughHole();
  const Late diameter = hole(L"HoleDiameter");
  // Edits the diameter through the parameter object that the hole handed out, and the hole reads
  // the new value, 0.8.
  ASSERT_OK(diameter.Put(L"Expression", L"8 mm"));
  EXPECT_NEAR(hole(L"HoleDiameter")(L"Value").Number(), 0.8, kTolerance);
  EXPECT_GE(hole(L"Parameters")(L"Count").Integer(), 1);
  EXPECT_GE(hole(L"FeatureDimensions")(L"Count").Integer(), 1);
  EXPECT_EQ(hole(L"Name").Text(), L"Hole1");
  // Lookup by name ignores case: the hole is called "Hole1" and is found as "hole1".
  EXPECT_TRUE(IsSameObject(Holes()(L"Item", L"hole1").Object(), hole.Object()));

  ASSERT_OK(hole.Put(L"Suppressed", true));
  EXPECT_EQ(hole(L"HealthStatus").Integer(), kSuppressedHealth);
  ASSERT_OK(hole.Put(L"Suppressed", false));
  // True puts the stop of the features before this hole, which is then beyond it and not computed;
  // false lets the hole count again. The hole must be unsuppressed first, or its health would not
  // tell the two states apart.
  ASSERT_OK(hole(L"ApplyNodeFlagOperation", true).Result());
  EXPECT_EQ(hole(L"HealthStatus").Integer(), kBeyondStopNodeHealth);
  ASSERT_OK(hole(L"ApplyNodeFlagOperation", false).Result());
  EXPECT_EQ(hole(L"HealthStatus").Integer(), kUpToDateHealth);

  ASSERT_OK(hole(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_EQ(Holes()(L"Count").Integer(), 0);
  EXPECT_HR(hole(L"HoleType").Result(), E_FAIL);
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_EQ(Holes()(L"Count").Integer(), 1);
  // The object held since before the removal works again after the undo; it need not be fetched
  // anew.
  EXPECT_EQ(hole(L"HoleType").Integer(), kDrilledHole);
}

TEST_F(HoleTest, ExtentsReadAndEditTheHole) {
  const Late hole = Holes()(L"AddDistanceHole1", Collection({s1_}), L"10 mm", 1.5,
                            LONG{kReversedExtentDirection});
  ASSERT_OK(hole.Result());
  const Late distance = hole(L"Extent");
  EXPECT_NEAR(distance(L"Distance")(L"Value").Number(), 1.5, kTolerance);
  EXPECT_EQ(distance(L"Direction").Integer(), kReversedExtentDirection);
  // The extent object handed out is live: a write to it edits the hole, and the same object reads
  // the new value back.
  ASSERT_OK(distance.Put(L"Direction", LONG{kSymmetricExtentDirection}));
  EXPECT_EQ(distance(L"Direction").Integer(), kSymmetricExtentDirection);
  EXPECT_HR(distance.Put(L"Direction", LONG{0x5204}), E_INVALIDARG);
  EXPECT_TRUE(IsSameObject(distance(L"Parent").Object(), hole.Object()));

  const Late planes = Part()(L"WorkPlanes");
  // Two planes at different offsets, so that the switch from one to the other below can be told by
  // which object is read back.
  const Late floor = planes(L"AddByPlaneAndOffset", planes(L"Item", 3), 0.5, false);
  const Late lower = planes(L"AddByPlaneAndOffset", planes(L"Item", 3), 0.25, false);
  // Replaces the distance extent, so the distance object still held no longer describes the hole
  // and its reads fail.
  ASSERT_OK(hole(L"SetToExtent", floor, false).Result());
  EXPECT_EQ(hole(L"ExtentType").Integer(), kToExtent);
  const Late to = hole(L"Extent");
  EXPECT_EQ(to(L"Type").Integer(), kToExtentObject);
  EXPECT_HR(distance(L"Distance").Result(), E_FAIL);
  EXPECT_TRUE(IsSameObject(to(L"ToEntity").Object(), floor.Object()));
  EXPECT_FALSE(to(L"ToSurface").Flag());
  // The end can be moved through the extent object itself, without another call of SetToExtent.
  ASSERT_OK(to.Put(L"ToEntity", lower));
  EXPECT_TRUE(IsSameObject(to(L"ToEntity").Object(), lower.Object()));
  // The drill point that it had stays.
  EXPECT_EQ(hole(L"DrillPointType").Integer(), kAngledDrillPoint);
  EXPECT_NEAR(hole(L"DrillPointAngle")(L"Value").Number(), 118 * pi / 180, 1e-6);
  EXPECT_HR(to(L"TerminationFlag").Result(), E_FAIL);

  // A plane of another part is no end for a hole of this one.
  const TestDocument other = NewPart();
  const Late foreign = Late(other.Script())(L"WorkPlanes")(L"Item", 3);
  EXPECT_HR(Holes()(L"AddToHole1", Collection({s2_}), L"5 mm", foreign, false).Result(),
            E_INVALIDARG);
  // The refused add left the count at the one hole made at the start.
  EXPECT_EQ(Holes()(L"Count").Integer(), 1);
}

// Holes that no placement object describes yet are made through the host.
TEST_F(HoleTest, HolesPlacedWithoutASketchGiveTheirPlacement) {
  // Goes to the service beneath the automation objects, which takes the inputs as plain data. That
  // lets the test give inputs that the placement makers refuse.
  IKxHoleOperations& operations =
      part_.Service(&_IKxTarvelonDocumentSupport::GetFeatureService).Holes();
  const Late workPoint = Part()(L"WorkPoints")(L"AddFixed", Late(host_)(L"Point", 2, 2, 2));
  auto* point = NodeOf<RDxNode>(workPoint.Object());
  ASSERT_TRUE(point);
  KxHoleInputs inputs;
  inputs.placement.kind = 3;
  inputs.placement.inputs.point = FBxPathedObject(RDxFBxObject(point));
  // The work point stands in for the axis. The service stores it as given, and the reads below
  // need only the centre.
  inputs.placement.inputs.axis = FBxPathedObject(RDxFBxObject(point));
  inputs.diameter.number = 0.5;
  RDxFeature* made = nullptr;
  // Gives back the new feature in made. The variable is used again further down, where it must
  // point to the second hole.
  ASSERT_OK(operations.CreateHole(part_.Fragment(), inputs, made));
  const Late atPoint = Holes()(L"Item", 1);
  EXPECT_EQ(atPoint(L"PlacementType").Integer(), kPointHolePlacement);
  EXPECT_TRUE(IsSameObject(atPoint(L"CenterPoints")(L"Item", 1).Object(), workPoint.Object()));
  const Late noSketch = atPoint(L"Sketch");
  EXPECT_OK(noSketch.Result());
  EXPECT_FALSE(noSketch.Object());
  // Sketch points cannot be put on a hole that is placed at a work point: the property is writable
  // only for a sketch placement.
  EXPECT_HR(atPoint.Put(L"CenterPoints", Collection({s1_})), E_FAIL);

  // The same inputs are filled further and used again, so the diameter of 0.5 carries over to the
  // second hole.
  inputs.placement.kind = 1;
  inputs.placement.inputs.plane = inputs.placement.inputs.point;
  inputs.placement.inputs.edge = inputs.placement.inputs.point;
  inputs.placement.inputs.secondEdge = inputs.placement.inputs.point;
  // A distance can be given as a text with its unit or as a number, and one of each is used here.
  inputs.placement.firstDistance.text = L"5 mm";
  inputs.placement.secondDistance.number = 1.5;
  inputs.placement.point = ZmGePoint3d(0.5, 1.5, 2);
  ASSERT_OK(operations.CreateHole(part_.Fragment(), inputs, made));
  const Late linear = Holes()(L"Item", 2);
  EXPECT_EQ(linear(L"PlacementType").Integer(), kLinearHolePlacement);
  // A point is no plane nor edge, so nothing tells where its centre lies.
  EXPECT_HR(linear(L"CenterPoints").Result(), E_FAIL);
  // The reference comes back as it was stored, the work point, although it is no edge.
  FBxPathedObject edge;
  EXPECT_OK(operations.GetHoleLinearReference(*made, edge, false));
  EXPECT_EQ(edge.StoredObject(), point);
  FBxPathedObject plane;
  // Asking a hole at a point for its plane is no error: S_FALSE says that there is none. The hole
  // is fetched by its index, since made now points to the linear one.
  EXPECT_HR(operations.GetHolePlacementPlane(*FeatureBehind(Holes()(L"Item", 1)), plane), S_FALSE);

  // A linear placement lacks its second edge.
  inputs.placement.inputs.secondEdge = {};
  // Objects of the wrong kind pass here, but a missing one does not, and the refused call adds no
  // hole.
  EXPECT_HR(operations.CreateHole(part_.Fragment(), inputs, made), E_INVALIDARG);
  EXPECT_EQ(Holes()(L"Count").Integer(), 2);
}

// The top's first edge runs along y = 0 and its second along x = 4: the centre lies 1 from the
// first and 15 mm from the second, on the side nearest the point given.
TEST_F(HoleTest, PlacementsWithoutASketchDrillWhereTheirInputsPutTheCentre) {
  const Late top = Part()(L"SurfaceBodies")(L"Item", 1)(L"Faces")(L"Item", 2);
  const Late edges = top(L"Edges");
  // Distance 1 from y = 0 puts the centre at y = 1, and 15 mm from x = 4 puts it at x = 4 - 1.5 =
  // 2.5. The last point only picks the side of each edge and need not lie on the centre.
  const Late linear = Holes()(L"CreateLinearPlacement", top, edges(L"Item", 1), 1.0,
                              edges(L"Item", 2), L"15 mm", Late(host_)(L"Point", 1, 1, 2));
  ASSERT_OK(linear.Result());
  EXPECT_EQ(linear(L"Type").Integer(), 0x5013C00);
  const Late hole = Holes()(L"AddThroughAllHole1", linear, L"5 mm", LONG{kDefaultExtentDirection});
  ASSERT_OK(hole.Result());
  EXPECT_EQ(hole(L"PlacementType").Integer(), kLinearHolePlacement);
  // Used twice, before and after the body is broken, to show that the centre comes back unchanged.
  const auto expectCentre = [](const Late& placed) {
    const Late center = placed(L"CenterPoints")(L"Item", 1);
    EXPECT_NEAR(center(L"X").Number(), 2.5, kTolerance);
    EXPECT_NEAR(center(L"Y").Number(), 1.0, kTolerance);
    EXPECT_NEAR(center(L"Z").Number(), 2.0, kTolerance);
  };
  expectCentre(hole);
  // A radius of 0.25 gives an area of pi / 16, through a depth of 2.
  EXPECT_NEAR(Mass()(L"Volume").Number(), 32 - pi / 16 * 2, 1e-9);
  // The centre at 2.5 less the radius of 0.25.
  EXPECT_NEAR(hole(L"RangeBox")(L"MinPoint")(L"X").Number(), 2.25, 1e-9);

  // A hole that the modeler cannot cut leaves the inputs unknown, and so the centre.
  const Late broken =
      Holes()(L"AddDistanceHole1", Collection({s3_}), L"10 mm", 1.0, LONG{kDefaultExtentDirection});
  ASSERT_OK(broken.Result());
  // This centre is worked out from a face and edges of the body, so it is lost with the body. It
  // can be read again once the hole at S3 is removed.
  EXPECT_HR(hole(L"CenterPoints").Result(), E_FAIL);
  ASSERT_OK(broken(L"ApplyThreeFlagOperation", false, false, false).Result());
  expectCentre(hole);
}

TEST_F(HoleTest, PlacementMakersRefuseInputsOfTheWrongKind) {
  const Late planes = Part()(L"WorkPlanes");
  const Late plane = planes(L"Item", 3);
  const Late axis = Part()(L"WorkAxes")(L"Item", 3);
  // The makers check their inputs at once, before any hole is asked for: an empty collection, a
  // sketch point for a work point, a plane for a circular edge, and axes for a plane and edges are
  // refused.
  EXPECT_HR(Holes()(L"CreateSketchPlacement", Collection({})).Result(), E_INVALIDARG);
  EXPECT_HR(Holes()(L"CreatePointPlacement", s1_, axis).Result(), E_INVALIDARG);
  EXPECT_HR(Holes()(L"CreateConcentricPlacement", plane, plane).Result(), E_INVALIDARG);
  EXPECT_HR(Holes()(L"CreateLinearPlacement", axis, axis, 1.0, axis, 1.0, axis).Result(),
            E_INVALIDARG);
}

TEST_F(HoleTest, ATapFromTheTableThreadsTheHole) {
  const Late hole = AddThroughHole();
  const Late tap = Holes()(L"CreateStandardThreadInfoFromTable", false, L"M", L"M10x1.5", L"6H",
                           true, CComVariant());
  ASSERT_OK(tap.Result());
  EXPECT_EQ(tap(L"Type").Integer(), 0x5008600);
  // Making the thread information does not touch the hole; only putting it on the hole does.
  EXPECT_FALSE(hole(L"HasThread").Flag());
  const Late none = hole(L"ThreadInfo");
  EXPECT_FALSE(none.Object());
  ASSERT_OK(hole.Put(L"ThreadInfo", tap));
  EXPECT_TRUE(hole(L"HasThread").Flag());
  const Late diameter = hole(L"HoleDiameter");
  EXPECT_OK(diameter.Result());
  // A tapped hole is sized by its thread, so its diameter reads as null with a success code. Code
  // that reads the diameter must allow for this.
  EXPECT_FALSE(diameter.Object());
  const Late thread = hole(L"ThreadInfo");
  EXPECT_NEAR(thread(L"NumericPitch").Number(), 1.5, kTolerance);
  EXPECT_TRUE(IsSameObject(hole(L"ThreadInfo").Object(), thread.Object()));
  // The flag can only clear a thread. To set one, put a ThreadInfo, as true alone does not say
  // which thread.
  EXPECT_HR(hole.Put(L"HasThread", true), E_FAIL);
  ASSERT_OK(hole.Put(L"HasThread", false));
  EXPECT_FALSE(hole(L"HasThread").Flag());
  EXPECT_NEAR(hole(L"HoleDiameter")(L"Value").Number(), 1.0, kTolerance);
  // Clearing a thread that is already gone is accepted.
  ASSERT_OK(hole.Put(L"HasThread", false));

  // A depth that is no positive length is refused.
  EXPECT_HR(
      Holes()(L"CreateStandardThreadInfoFromTable", false, L"M", L"M10x1.5", L"6H", false, 0.0)
          .Result(),
      E_INVALIDARG);
  // An angle is no length. With the full depth flag false, the last argument has to be a length
  // above 0, like the 12 mm that is accepted below.
  EXPECT_HR(Holes()(L"CreateStandardThreadInfoFromTable", false, L"M", L"M10x1.5", L"6H", false,
                    L"90 deg")
                .Result(),
            E_INVALIDARG);
  EXPECT_OK(
      Holes()(L"CreateStandardThreadInfoFromTable", false, L"M", L"M10x1.5", L"6H", false, L"12 mm")
          .Result());
  // An object that is not thread information fails with E_FAIL, not with the E_INVALIDARG of a bad
  // depth.
  EXPECT_HR(hole.Put(L"ThreadInfo", Part()(L"WorkPlanes")(L"Item", 1)), E_FAIL);
}

// A thread added on a wall leaves the holes cut as they were; what changes them after it cuts
// them again: an edit, a refused edit, its undo and redo, a suppression and the end of features.
TEST_F(HoleTest, TheHolesAreCutAgainAfterEveryEditThatChangesThem) {
  const Late hole = AddThroughHole();
  // Measures anew at each call, so it shows the body as it is after the latest edit.
  const auto volume = [&] { return Mass()(L"Volume").Number(); };
  // Two holes through the block, 2 deep.
  const auto drilled = [](double diameter) { return 32 - pi * diameter * diameter; };
  // Two holes of diameter d remove 2 * pi * (d / 2)^2 * 2 = pi * d^2: pi for 10 mm and 0.64 * pi
  // for 8 mm.
  EXPECT_NEAR(volume(), drilled(1), 1e-9);
  const Late threads = features_(L"ThreadFeatures");
  const Late info = threads(L"CreateThreadInfoFromTable", true, true, L"M", L"M10x1.5", L"6H");
  // A thread on the wall is a mark and cuts nothing, so the volume stays. The optional arguments
  // left out are passed as Missing().
  ASSERT_OK(threads(L"Add", hole(L"FacesOfKind2")(L"Item", 1), static_cast<IDispatch*>(nullptr),
                    info, false, true, CComVariant::Missing(), CComVariant::Missing())
                .Result());
  EXPECT_NEAR(volume(), drilled(1), 1e-9);

  const Late diameter = hole(L"HoleDiameter");
  ASSERT_OK(diameter.Put(L"Expression", L"8 mm"));
  EXPECT_NEAR(volume(), drilled(0.8), 1e-9);
  // Makes the parameter depend on itself, which no value can satisfy. The edit must fail and leave
  // the diameter at 0.8.
  const std::wstring itself = diameter(L"Name").Text() + L" + 1 mm";
  EXPECT_TRUE(FAILED(diameter.Put(L"Expression", itself.c_str())));
  EXPECT_NEAR(volume(), drilled(0.8), 1e-9);
  // Goes back past the 8 mm edit straight to 10 mm: the refused edit left no undo step of its own.
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_NEAR(volume(), drilled(1), 1e-9);
  ASSERT_OK(Part()(L"Redo").Result());
  EXPECT_NEAR(volume(), drilled(0.8), 1e-9);
  // Moving a sketch point moves its hole from (3, 1) to (3, 3). The volume cannot show this, so
  // the centre of mass is checked too.
  ASSERT_OK(s2_(L"MoveTo", Point2(3, 3)).Result());
  EXPECT_NEAR(volume(), drilled(0.8), 1e-9);
  // Each hole removes pi * 0.16 * 2 = 0.32 * pi, one at y = 1 and the other at y = 3, from the
  // block's moment of 32 * 2 = 64.
  EXPECT_NEAR(Mass()(L"CenterOfMass")(L"Y").Number(), (64 - 0.32 * pi * (1 + 3)) / drilled(0.8),
              1e-9);

  // Suppressed, or beyond the end of features, the hole is not cut and the block is whole again at
  // 32. Turning either off cuts the holes at 0.8 again.
  ASSERT_OK(hole.Put(L"Suppressed", true));
  EXPECT_NEAR(volume(), 32, 1e-9);
  ASSERT_OK(hole.Put(L"Suppressed", false));
  EXPECT_NEAR(volume(), drilled(0.8), 1e-9);
  ASSERT_OK(hole(L"ApplyNodeFlagOperation", true).Result());
  EXPECT_NEAR(volume(), 32, 1e-9);
  ASSERT_OK(hole(L"ApplyNodeFlagOperation", false).Result());
  EXPECT_NEAR(volume(), drilled(0.8), 1e-9);
}

// A new hole leaves the thread on another hole's wall as it was, and where it meets that hole, so
// that no hole can be cut, the thread no longer reads up to date.
TEST_F(HoleTest, AThreadOnAWallFollowsOnlyTheHolesThatReachIt) {
  const Late first =
      Holes()(L"AddThroughAllHole1", Collection({s1_}), L"10 mm", LONG{kDefaultExtentDirection});
  ASSERT_OK(first.Result());
  const Late threads = features_(L"ThreadFeatures");
  const Late info = threads(L"CreateThreadInfoFromTable", true, true, L"M", L"M10x1.5", L"6H");
  // Held through the edits that follow, so that the thread's face can be compared with it after
  // the body has been cut anew.
  const Late wall = first(L"FacesOfKind2")(L"Item", 1);
  const Late thread = threads(L"Add", wall, wall(L"Edges")(L"Item", 1), info, false, true,
                              CComVariant::Missing(), CComVariant::Missing());
  ASSERT_OK(thread.Result());
  const auto volume = [&] { return Mass()(L"Volume").Number(); };
  // S2 lies 2 away from S1, twice the sum of the radii, so the two holes do not touch.
  const Late apart =
      Holes()(L"AddThroughAllHole1", Collection({s2_}), L"10 mm", LONG{kDefaultExtentDirection});
  ASSERT_OK(apart.Result());
  EXPECT_EQ(thread(L"HealthStatus").Integer(), kUpToDateHealth);
  EXPECT_NEAR(volume(), 32 - 2 * pi * 0.25 * 2, 1e-9);
  // The wall is still the same object although the body was rebuilt with a second hole in it.
  EXPECT_TRUE(IsSameObject(thread(L"ThreadFaces")(L"Item", 1).Object(), wall.Object()));

  // Only 0.5 from the first hole's centre, less than the two radii together, so the walls cut into
  // each other.
  const Late meeting = Holes()(L"AddThroughAllHole1", Collection({Point(1.5, 1)}), L"10 mm",
                               LONG{kDefaultExtentDirection});
  ASSERT_OK(meeting.Result());
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);
  EXPECT_NE(thread(L"HealthStatus").Integer(), kUpToDateHealth);
  // Removing the hole that meets the wall is enough: the thread reads up to date again without an
  // edit of its own.
  ASSERT_OK(meeting(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_EQ(thread(L"HealthStatus").Integer(), kUpToDateHealth);
  EXPECT_NEAR(volume(), 32 - 2 * pi * 0.25 * 2, 1e-9);
}

TEST_F(HoleTest, ClearanceInformationOfAHole) {
  const Late hole = AddThroughHole();
  EXPECT_FALSE(hole(L"IsClearanceHole").Flag());
  // With no clearance set, this read fails, unlike ThreadInfo, which gives a null object for a
  // hole without a thread.
  EXPECT_HR(hole(L"ClearanceInfo").Result(), E_FAIL);
  EXPECT_HR(Holes()(L"CreateClearanceInfo", L"", L"Bolt", L"M8").Result(), E_INVALIDARG);
  EXPECT_HR(Holes()(L"CreateClearanceInfo", L"ISO", L"Bolt", L"M8", 1.5).Result(), E_INVALIDARG);
  // The fit is left out here, and the information then holds a default one.
  const Late made = Holes()(L"CreateClearanceInfo", L"ISO", L"Socket Head Cap Screw", L"M8");
  ASSERT_OK(made.Result());
  EXPECT_EQ(made(L"FitType").Integer(), 0x502D6A3);

  // Putting the information also changes the diameter, from the 1.0 of the add to 0.9, so a
  // diameter set earlier is not kept.
  ASSERT_OK(hole.Put(L"ClearanceInfo", made));
  EXPECT_TRUE(hole(L"IsClearanceHole").Flag());
  const Late clearance = hole(L"ClearanceInfo");
  EXPECT_EQ(clearance(L"Size").Text(), L"M8");
  EXPECT_TRUE(IsSameObject(hole(L"ClearanceInfo").Object(), clearance.Object()));
  // The normal fit of an M8 sizes the hole.
  EXPECT_NEAR(hole(L"HoleDiameter")(L"Value").Number(), 0.9, kTolerance);

  // A fastener that the table lacks leaves the hole as it was.
  const Late unknown = Holes()(L"CreateClearanceInfo", L"ISO", L"Socket Head Cap Screw", L"M99");
  EXPECT_HR(hole.Put(L"ClearanceInfo", unknown), E_INVALIDARG);
  // The refused put keeps the clearance that was set before and does not clear it.
  EXPECT_EQ(hole(L"ClearanceInfo")(L"Size").Text(), L"M8");
}

TEST_F(HoleTest, CenterPointsCanBeReplaced) {
  const Late hole = AddThroughHole();
  // Replaces the whole list, so two centres become one; the new point is not added to the old
  // ones.
  ASSERT_OK(hole.Put(L"CenterPoints", Collection({s3_})));
  const Late centers = hole(L"CenterPoints");
  ASSERT_EQ(centers(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(centers(L"Item", 1).Object(), s3_.Object()));
  // The hole refuses a work point with E_INVALIDARG, while the same points put on its placement
  // definition fail with E_FAIL.
  EXPECT_HR(hole.Put(L"CenterPoints", Collection({Part()(L"WorkPoints")(L"Item", 1)})),
            E_INVALIDARG);
}

// The top face T, and its edges along y = 0 and x = 0.
struct TopOfBlock {
  // Each member holds its own reference, and the edges stay null until TopOf finds them, so a test
  // should check them before use.
  CComPtr<IDispatch> face;
  CComPtr<IDispatch> front;
  CComPtr<IDispatch> left;
};

// Takes the top as the second face of the body, which holds for the block before holes are cut,
// and finds the edges by where they lie and not by their index.
TopOfBlock TopOf(const Late& part) {
  TopOfBlock top;
  const Late face = part(L"SurfaceBodies")(L"Item", 1)(L"Faces")(L"Item", 2);
  top.face = face.Object();
  const Late edges = face(L"Edges");
  for (LONG index = 1; index <= edges(L"Count").Integer(); ++index) {
    const Late edge = edges(L"Item", index);
    const Late start = edge(L"StartVertex")(L"Point");
    const Late stop = edge(L"StopVertex")(L"Point");
    // Pairs a coordinate with the member to fill. addressof is needed because CComPtr overloads
    // the & operator to give the address of its raw pointer; an assignment through that would not
    // take a reference.
    for (const auto& [axis, kept] :
         {std::pair{L"Y", std::addressof(top.front)}, std::pair{L"X", std::addressof(top.left)}}) {
      // Both ends must lie at 0. The edge from (0, 0) to (4, 0) has y = 0 at both ends and is the
      // front; its x is 0 at one end only, so it is not the left.
      if (std::abs(start(axis).Number()) < kTolerance &&
          std::abs(stop(axis).Number()) < kTolerance) {
        *kept = edge.Object();
      }
    }
  }
  return top;
}

// Made from two edges of T, a placement gives back what it was made of; the hole's own reads and
// edits the hole.
TEST_F(HoleTest, ALinearPlacementDescribesTheHoleThatItPlaces) {
  const TopOfBlock top = TopOf(Part());
  ASSERT_TRUE(top.front && top.left);
  // Puts the centre 1 from y = 0 and 1.5 from x = 0, at (1.5, 1). The point given is near it but
  // not on it, as it only tells the side.
  const Late placement = Holes()(L"CreateLinearPlacement", Late(top.face), Late(top.front), 1.0,
                                 Late(top.left), L"15 mm", Late(host_)(L"Point", 1.4, 0.9, 2));
  ASSERT_OK(placement.Result());
  EXPECT_EQ(placement(L"Type").Integer(), 0x5013C00);
  EXPECT_TRUE(IsSameObject(placement(L"Plane").Object(), top.face));
  EXPECT_TRUE(IsSameObject(placement(L"FirstReference").Object(), top.front));
  EXPECT_TRUE(IsSameObject(placement(L"SecondReference").Object(), top.left));
  // The distances become parameters of a hole, so a placement that has no hole yet has none to
  // give and reads null.
  const Late noDistance = placement(L"FirstDistance");
  EXPECT_OK(noDistance.Result());
  EXPECT_FALSE(noDistance.Object());
  // The directions can be set before there is a hole, and each reference keeps its own.
  ASSERT_OK(placement.Put(L"SecondReferenceDirection", true));
  EXPECT_TRUE(placement(L"SecondReferenceDirection").Flag());
  EXPECT_FALSE(placement(L"FirstReferenceDirection").Flag());

  const Late hole =
      Holes()(L"AddThroughAllHole1", placement, L"10 mm", LONG{kDefaultExtentDirection});
  ASSERT_OK(hole.Result());
  EXPECT_EQ(hole(L"PlacementType").Integer(), kLinearHolePlacement);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 32 - pi / 2, 1e-9);
  // One hole removes pi / 2 at y = 1, so that much is taken from the moment of 64.
  EXPECT_NEAR(Mass()(L"CenterOfMass")(L"Y").Number(), (64 - pi / 2) / (32 - pi / 2), 1e-9);

  const Late own = hole(L"PlacementDefinition");
  ASSERT_OK(own.Result());
  EXPECT_EQ(own(L"Type").Integer(), 0x5013C00);
  EXPECT_EQ(own(L"Plane")(L"SurfaceType").Integer(), kPlaneSurface);
  EXPECT_EQ(own(L"FirstReference")(L"CurveType").Integer(), kLineCurve);
  EXPECT_EQ(own(L"SecondReference")(L"CurveType").Integer(), kLineCurve);
  EXPECT_NEAR(own(L"FirstDistance")(L"Value").Number(), 1.0, kTolerance);
  // The distance was given as "15 mm" and is now a parameter of the hole that reads 1.5.
  const Late second = own(L"SecondDistance");
  EXPECT_NEAR(second(L"Value").Number(), 1.5, kTolerance);
  // The distance is the hole's parameter: the hole moves with it.
  ASSERT_OK(second.Put(L"Value", 2.0));
  // The centre moves from x = 1.5 to x = 2, so the hole's moment is pi / 2 * 2. The volume is the
  // same as before.
  EXPECT_NEAR(Mass()(L"CenterOfMass")(L"X").Number(), (64 - pi / 2 * 2) / (32 - pi / 2), 1e-9);
  EXPECT_FALSE(own(L"FirstReferenceDirection").Flag());
  ASSERT_OK(own.Put(L"FirstReferenceDirection", true));
  EXPECT_TRUE(own(L"FirstReferenceDirection").Flag());
  // A direction set through the hole's definition is an edit of the part and can be undone; the
  // held definition shows the old value again.
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_FALSE(own(L"FirstReferenceDirection").Flag());

  // Placed at a point since, the hole has no linear placement for the one held to read.
  const Late workPoint = Part()(L"WorkPoints")(L"AddFixed", Late(host_)(L"Point", 2, 2, 2));
  // Changes the kind of placement, after which the linear definition still held can neither be
  // read nor used to make another hole.
  ASSERT_OK(hole.Put(L"PlacementDefinition",
                     Holes()(L"CreatePointPlacement", workPoint, Part()(L"WorkAxes")(L"Item", 3))));
  EXPECT_HR(own(L"FirstDistance").Result(), E_FAIL);
  EXPECT_HR(own(L"FirstReferenceDirection").Result(), E_FAIL);
  EXPECT_HR(Holes()(L"AddThroughAllHole1", own, L"5 mm", LONG{kDefaultExtentDirection}).Result(),
            E_FAIL);
  EXPECT_EQ(Holes()(L"Count").Integer(), 1);
}

// Point and concentric placements give back their inputs, standalone and owned.
TEST_F(HoleTest, PointAndConcentricPlacementsGiveBackTheirInputs) {
  const Late workPoint = Part()(L"WorkPoints")(L"AddFixed", Late(host_)(L"Point", 2, 3, 2));
  const Late axis = Part()(L"WorkAxes")(L"Item", 3);
  const Late atPoint = Holes()(L"CreatePointPlacement", workPoint, axis);
  ASSERT_OK(atPoint.Result());
  EXPECT_EQ(atPoint(L"Type").Integer(), 0x5013E00);
  EXPECT_TRUE(IsSameObject(atPoint(L"Point").Object(), workPoint.Object()));
  EXPECT_TRUE(IsSameObject(atPoint(L"Direction").Object(), axis.Object()));
  const Late hole = Holes()(L"AddThroughAllHole1", atPoint, L"5 mm", LONG{kDefaultExtentDirection});
  ASSERT_OK(hole.Result());
  // A radius of 0.25 through a depth of 2 removes pi / 8, which shows that the axis given runs
  // straight down through the block.
  EXPECT_NEAR(Mass()(L"Volume").Number(), 32 - pi / 8, 1e-9);
  const Late own = hole(L"PlacementDefinition");
  EXPECT_EQ(own(L"Type").Integer(), 0x5013E00);
  EXPECT_TRUE(IsSameObject(own(L"Point").Object(), workPoint.Object()));
  EXPECT_TRUE(IsSameObject(own(L"Direction").Object(), axis.Object()));

  // Concentric on the bottom with the rim that the hole leaves on the top.
  CComPtr<IDispatch> rim;
  CComPtr<IDispatch> bottom;
  const Late faces = Part()(L"SurfaceBodies")(L"Item", 1)(L"Faces");
  // Looks for the faces by geometry, since the hole has added faces and the order of the list is
  // not relied on.
  for (LONG index = 1; index <= faces(L"Count").Integer(); ++index) {
    const Late face = faces(L"Item", index);
    const Late edges = face(L"Edges");
    bool flat = true;
    for (LONG number = 1; number <= edges(L"Count").Integer(); ++number) {
      const Late edge = edges(L"Item", number);
      const double z = edge(L"StartVertex")(L"Point")(L"Z").Number();
      // The hole's rim on the top is the circle at z = 2. The top face and the hole's wall share
      // it, so it may be met twice, and either time it will do.
      if (edge(L"CurveType").Integer() == kCircleCurve && z > 2 - kTolerance) {
        rim = edge.Object();
      }
      // Stays true only if every edge of the face starts at z = 0. A side face has an edge at the
      // top and the hole's wall has the upper rim, so neither passes.
      flat = flat && std::abs(z) < kTolerance;
    }
    // The bottom may have the hole's lower rim among its edges; that lies at z = 0 as well and
    // does not rule it out.
    if (flat && face(L"SurfaceType").Integer() == kPlaneSurface) {
      bottom = face.Object();
    }
  }
  ASSERT_TRUE(rim && bottom);
  const Late concentric = Holes()(L"CreateConcentricPlacement", Late(bottom), Late(rim));
  ASSERT_OK(concentric.Result());
  EXPECT_EQ(concentric(L"Type").Integer(), 0x5013D00);
  EXPECT_TRUE(IsSameObject(concentric(L"Plane").Object(), bottom));
  EXPECT_TRUE(IsSameObject(concentric(L"ConcentricReference").Object(), rim));
  // Drilled from the bottom on the axis of the 5 mm hole, this 2 mm one lies within the space
  // already open, so the checks look at its placement and not at the volume.
  const Late inner =
      Holes()(L"AddDistanceHole1", concentric, L"2 mm", 0.5, LONG{kDefaultExtentDirection});
  ASSERT_OK(inner.Result());
  EXPECT_EQ(inner(L"PlacementType").Integer(), kConcentricHolePlacement);
  EXPECT_EQ(inner(L"PlacementDefinition")(L"Type").Integer(), 0x5013D00);
}

// A hole's own sketch placement lists its centres and moves the hole; one made for a hole still
// to come lists the points given.
TEST_F(HoleTest, ASketchPlacementListsAndMovesTheCentres) {
  const Late made = Holes()(L"CreateSketchPlacement", Collection({s1_, s2_}));
  const Late listed = made(L"CenterPoints");
  ASSERT_EQ(listed(L"Count").Integer(), 2);
  EXPECT_TRUE(IsSameObject(listed(L"Item", 2).Object(), s2_.Object()));
  // A placement without a hole simply takes the new list; no body is involved.
  ASSERT_OK(made.Put(L"CenterPoints", Collection({s2_})));
  EXPECT_EQ(made(L"CenterPoints")(L"Count").Integer(), 1);

  const Late hole = AddThroughHole();
  const Late own = hole(L"PlacementDefinition");
  ASSERT_EQ(own(L"CenterPoints")(L"Count").Integer(), 2);
  // The same put on a hole's own placement edits the hole: it drops to one centre, and the volume
  // to one cylinder less than the block, 32 - pi / 2.
  ASSERT_OK(own.Put(L"CenterPoints", Collection({s2_})));
  EXPECT_EQ(hole(L"CenterPoints")(L"Count").Integer(), 1);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 32 - pi / 2, 1e-9);
  // A work point is refused and the hole keeps its one centre.
  EXPECT_HR(own.Put(L"CenterPoints", Collection({Part()(L"WorkPoints")(L"Item", 1)})), E_FAIL);
  EXPECT_EQ(hole(L"CenterPoints")(L"Count").Integer(), 1);
  // What the definition keeps is read once its hole is gone: the refused points were not kept.
  ASSERT_OK(part_->Undo());
  // Two undos take back the accepted change of centres and then the hole itself; the refused
  // change left no step between them. A further edit of the part above would need another undo
  // here.
  ASSERT_OK(part_->Undo());
  ASSERT_EQ(Holes()(L"Count").Integer(), 0);
  // The first undo gave the hole its two points back, but the definition keeps the list from the
  // last accepted put, which is S2 alone.
  const Late kept = own(L"CenterPoints");
  ASSERT_EQ(kept(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(kept(L"Item", 1).Object(), s2_.Object()));
}

// Seen through the occurrence, a hole is a twin that sees its sketch and centres through the
// occurrence too.
TEST(HolesSceneTest, ShowsEachHoleThroughTheOccurrence) {
  const Scene scene = HolesScene();
  const Late holes = Late(scene.documents[0].Script())(L"PartFeatures")(L"HoleFeatures");
  const auto occurrence = As<ComponentOccurrence>(scene.objects[0]);
  // The scene's order matters to this test: the counterbored hole is second, the countersunk one
  // third and the linear one fourth.
  ASSERT_EQ(holes(L"Count").Integer(), 4);
  EXPECT_EQ(holes(L"Item", 4)(L"PlacementType").Integer(), kLinearHolePlacement);
  EXPECT_EQ(holes(L"Item", 4)(L"PlacementDefinition")(L"Type").Integer(), 0x5013C00);
  const Late feature = holes(L"Item", 2);
  // The twin stands for the same feature as seen in the assembly. NativeObject leads back to the
  // one in the part, also for the sketch and centres reached through it.
  const Late proxy(ProxyOf<IDispatch>(feature.Object(), occurrence));
  EXPECT_EQ(proxy(L"Type").Integer(), kHoleFeatureProxyObject);
  EXPECT_TRUE(IsSameObject(proxy(L"NativeObject").Object(), feature.Object()));
  EXPECT_TRUE(
      IsSameObject(proxy(L"Sketch")(L"NativeObject").Object(), feature(L"Sketch").Object()));
  EXPECT_TRUE(IsSameObject(proxy(L"CenterPoints")(L"Item", 1)(L"NativeObject").Object(),
                           feature(L"CenterPoints")(L"Item", 1).Object()));
  EXPECT_EQ(proxy(L"HoleType").Integer(), kCounterboreHole);
  // The twin's settings read as the part's own; only what has a place in space is moved by the
  // occurrence.
  EXPECT_NEAR(proxy(L"Extent")(L"Distance")(L"Value").Number(), 1.0, kTolerance);
  const Late countersunk = holes(L"Item", 3);
  EXPECT_EQ(countersunk(L"HoleType").Integer(), kCountersinkHole);
  EXPECT_EQ(countersunk(L"ExtentType").Integer(), kToExtent);
  EXPECT_TRUE(countersunk(L"IsDrillPointFlat").Flag());
  const Late linear(ProxyOf<IDispatch>(holes(L"Item", 4).Object(), occurrence));
  EXPECT_EQ(linear(L"PlacementType").Integer(), kLinearHolePlacement);
  // The centre at (3.5, 2.5, 2) of the part, seen where the occurrence moves it.
  EXPECT_NEAR(linear(L"CenterPoints")(L"Item", 1)(L"X").Number(), 13.5, kTolerance);
  // Shows that the four holes can be cut together, since a single one that cannot would make this
  // read fail.
  EXPECT_OK(Late(scene.documents[0].Script())(L"MassProperties")(L"Volume").Result());
  const Late concentric(scene.objects[1].p);
  EXPECT_EQ(concentric(L"Type").Integer(), 0x5013D00);
  EXPECT_EQ(concentric(L"ConcentricReference")(L"CurveType").Integer(), kCircleCurve);
}

}  // namespace

namespace {

// Once the part is closed, a placement's centres cannot be read, whether it was made for a hole
// still to come or is a hole's own, and each says why.
TEST_F(HoleTest, ThePlacementsOfAClosedPartSayThatItIsClosed) {
  // Made from the points and owned by no hole, so it lists what it was given; the next one belongs
  // to a hole and reads the hole's centres.
  const Late made = Holes()(L"CreateSketchPlacement", Collection({s1_, s2_}));
  const Late own = AddThroughHole()(L"PlacementDefinition");
  // Shows that the read works while the part is open, so the failure below comes from closing it.
  ASSERT_EQ(own(L"CenterPoints")(L"Count").Integer(), 2);
  ASSERT_OK(part_.Script()->Close());
  // Both placements outlive the document and are still called after the close: each read must fail
  // cleanly, with the same description for either kind.
  for (const Late& placement : {made, own}) {
    EXPECT_HR(placement(L"CenterPoints").Result(), E_FAIL);
    EXPECT_EQ(placement(L"CenterPoints").Description(),
              L"SketchHolePlacementDefinition.CenterPoints failed: its document is closed");
  }
}

}  // namespace
