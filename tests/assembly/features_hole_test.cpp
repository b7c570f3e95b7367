#include <cmath>
#include <numbers>

#include "assembly/features_placed_fixture.h"
#include "idl/features/extents.h"
#include "idl/features/placed/hole.h"
#include "support/refusals.h"

namespace {

using std::numbers::pi;

TEST_F(AssemblyPlacedFeatureTest, ThroughHoleDrillsBothBlocksAndADistanceOnlyTheUpper) {
  const Late hole = ThroughHole();
  ASSERT_OK(hole.Result());
  EXPECT_EQ(hole(L"Type").Integer(), kHoleFeatureObject);
  EXPECT_EQ(hole(L"Name").Text(), L"Hole1");
  EXPECT_EQ(Holes()(L"Type").Integer(), kHoleFeaturesObject);
  EXPECT_EQ(Holes()(L"Count").Integer(), 1);
  EXPECT_EQ(Features()(L"Count").Integer(), 1);
  EXPECT_TRUE(Same(Holes()(L"Item", 1), hole));
  EXPECT_TRUE(Same(Features()(L"Item", 1), hole));
  EXPECT_EQ(hole(L"HoleType").Integer(), kDrilledHole);
  EXPECT_NEAR(hole(L"HoleDiameter")(L"Value").Number(), 1.0, 1e-12);
  EXPECT_EQ(hole(L"ExtentType").Integer(), kThroughAllExtent);
  EXPECT_HR(hole(L"HoleDepth").Result(), E_FAIL);
  EXPECT_HR(Try(hole.As<HoleFeature>(), &HoleFeature::get_ThreadInfo), S_FALSE);
  EXPECT_FALSE(hole(L"ThreadInfo").Object());
  EXPECT_FALSE(hole(L"HasThread").Flag());
  EXPECT_EQ(hole(L"Participants")(L"Count").Integer(), 2);
  EXPECT_NEAR(Volume(), 64 - HoleVolume(0.5, 4), kVolumeTolerance);
  EXPECT_NEAR(Late(part_.Script())(L"MassProperties")(L"Volume").Number(), 32, 1e-9);

  // The distance's text is checked before anything is sent.
  EXPECT_HR(
      hole(L"SetDistanceExtentWithDrillPoint", 1.5, LONG{kDefaultExtentDirection}, LONG{0x1F006})
          .Result(),
      E_INVALIDARG);
  EXPECT_HR(
      hole(L"SetDistanceExtentWithDrillPoint", L"0 mm", LONG{kDefaultExtentDirection}).Result(),
      E_FAIL);
  EXPECT_HR(hole(L"SetDistanceExtentWithDrillPoint", -1.0, LONG{kDefaultExtentDirection}).Result(),
            E_INVALIDARG);
  const Late through = hole(L"Extent");
  ASSERT_OK(hole(L"SetDistanceExtentWithDrillPoint", 1.5, LONG{kDefaultExtentDirection}).Result());
  EXPECT_EQ(hole(L"ExtentType").Integer(), kDistanceExtent);
  EXPECT_EQ(hole(L"Extent")(L"Type").Integer(), 0x5007C00);
  EXPECT_FALSE(Same(hole(L"Extent"), through));
  EXPECT_NEAR(hole(L"HoleDepth").Number(), 1.5, 1e-12);
  EXPECT_EQ(hole(L"DrillPointType").Integer(), kAngledDrillPoint);
  const double point = 118 * pi / 180;
  EXPECT_NEAR(hole(L"DrillPointAngle")(L"Value").Number(), point, 1e-6);
  // B drilled 1.5 to the full diameter and then its point; A untouched.
  EXPECT_NEAR(Volume(), 64 - HoleVolume(0.5, 1.5, point), kVolumeTolerance);
  EXPECT_NEAR(Volume(), 62.743250, 1e-6);

  // Flat, and 3 deep: it runs on from B into A where A's top meets its axis.
  ASSERT_OK(hole.Put(L"DrillPointType", LONG{kFlatDrillPoint}));
  EXPECT_NEAR(Volume(), 64 - HoleVolume(0.5, 1.5), kVolumeTolerance);
  ASSERT_OK(hole(L"SetDistanceExtent", 3.0, LONG{kDefaultExtentDirection}, true).Result());
  EXPECT_NEAR(Volume(), 64 - HoleVolume(0.5, 3), kVolumeTolerance);

  ASSERT_OK(hole(L"SetCounterbore", 1.5, 0.5).Result());
  EXPECT_EQ(hole(L"HoleType").Integer(), kCounterboreHole);
  EXPECT_NEAR(hole(L"CounterboreDiameter")(L"Value").Number(), 1.5, 1e-12);
  EXPECT_FALSE(hole(L"CountersinkAngle").Object());
  // Each block is entered as if the hole stood on its top, bore and all.
  const double bore = HoleVolume(0.75, 0.5) - HoleVolume(0.5, 0.5);
  EXPECT_NEAR(Volume(), 64 - HoleVolume(0.5, 3) - 2 * bore, kVolumeTolerance);
  ExpectRefusals({
      {"a bore of no diameter", [&] { return hole(L"SetCounterbore", L"0 mm", L"2 mm"); }, E_FAIL,
       L"HoleFeature.SetCounterbore failed: diameter is out of its range (above 0)"},
      {"a sink at a length", [&] { return hole(L"SetCountersink", L"12 mm", L"5 mm"); }, E_FAIL,
       L"HoleFeature.SetCountersink failed: angle is a length where an angle is due"},
      {"a spot face of a blank diameter", [&] { return hole(L"SetSpotface", L" ", 1.0); }, E_FAIL,
       L"HoleFeature.SetSpotface failed: diameter is not an expression of its measure"},
  });
  ASSERT_OK(hole(L"SetPlain").Result());
  EXPECT_NEAR(Volume(), 64 - HoleVolume(0.5, 3), kVolumeTolerance);

  // An edit of the primitive is one transaction of the assembly.
  ASSERT_OK(Assembly()(L"Undo").Result());
  EXPECT_EQ(hole(L"HoleType").Integer(), kCounterboreHole);
  ASSERT_OK(hole(L"SetThroughAllExtent", LONG{kDefaultExtentDirection}).Result());
  EXPECT_NEAR(Volume(), 64 - HoleVolume(0.5, 4) - 2 * bore, kVolumeTolerance);
}

TEST_F(AssemblyPlacedFeatureTest, MembersThatAnAssemblysHoleAnswersOnItsOwn) {
  const Late hole = ThroughHole();
  ASSERT_OK(hole.Result());
  EXPECT_HR(hole.Put(L"HasThread", true), E_FAIL);
  ASSERT_OK(hole.Put(L"HasThread", false));
  ExpectRefusals(
      {{"the clearance of a hole without one", [&] { return hole(L"ClearanceInfo"); }, E_INVALIDARG,
        L"HoleFeature.ClearanceInfo failed: the hole is not a clearance hole"}});
  EXPECT_HR(hole(L"CountersinkDepth").Result(), E_NOTIMPL);
  EXPECT_HR(hole(L"TerminationFlag").Result(), E_NOTIMPL);
  EXPECT_HR(hole.Put(L"TerminationFlag", true), E_NOTIMPL);
  EXPECT_EQ(hole(L"PlacementType").Integer(), kSketchHolePlacement);
  const Late placement = hole(L"PlacementDefinition");
  ASSERT_OK(placement.Result());
  EXPECT_TRUE(Same(hole(L"PlacementDefinition"), placement));
  EXPECT_TRUE(Same(hole(L"Sketch"), top_));
  EXPECT_EQ(hole(L"CenterPoints")(L"Count").Integer(), 1);

  // Taken out of B, it drills A alone; through B it is B's proxy.
  ASSERT_OK(hole(L"RemoveParticipant", b_).Result());
  EXPECT_NEAR(Volume(), 64 - HoleVolume(0.5, 2), kVolumeTolerance);
  ASSERT_OK(hole(L"AddParticipant", b_).Result());
  EXPECT_NEAR(Volume(), 64 - HoleVolume(0.5, 4), kVolumeTolerance);
  ASSERT_OK(hole.Put(L"Suppressed", true));
  EXPECT_NEAR(Volume(), 64, 1e-9);
  ASSERT_OK(hole.Put(L"Suppressed", false));

  // A second point, at (3, 3), drills a second bore through both.
  const Late r = Point(top_, 3, 3);
  ASSERT_OK(hole.Put(L"CenterPoints", Collection({q_, r})));
  EXPECT_EQ(hole(L"CenterPoints")(L"Count").Integer(), 2);
  EXPECT_NEAR(Volume(), 64 - 2 * HoleVolume(0.5, 4), kVolumeTolerance);

  // Points of a sketch drawn after the hole cannot place it.
  const Late later = Sketch(Assembly()(L"WorkPlanes")(L"Item", 3));
  ExpectRefusals({
      {"points drawn after the hole",
       [&] { return hole.Assign(L"CenterPoints", Collection({Point(later, 2, 2)})); }, E_FAIL,
       L"HoleFeature.CenterPoints failed: the center points are of a sketch that comes after the "
       L"hole in the browser"},
      {"no points", [&] { return hole.Assign(L"CenterPoints", Collection({})); }, E_FAIL,
       L"HoleFeature.CenterPoints failed: CenterPoints is empty"},
  });
  EXPECT_EQ(hole(L"CenterPoints")(L"Count").Integer(), 2);
  // Nor can a placement made of them apart; one of the hole's own sketch can.
  EXPECT_HR(hole.Put(L"PlacementDefinition",
                     Holes()(L"CreateSketchPlacement", Collection({Point(later, 1, 1)}))),
            E_FAIL);
  EXPECT_EQ(hole(L"CenterPoints")(L"Count").Integer(), 2);
  ASSERT_OK(hole.Put(L"PlacementDefinition", Holes()(L"CreateSketchPlacement", Collection({q_}))));
  EXPECT_EQ(hole(L"CenterPoints")(L"Count").Integer(), 1);
  ASSERT_OK(Assembly()(L"Undo").Result());
  EXPECT_EQ(hole(L"CenterPoints")(L"Count").Integer(), 2);

  ASSERT_OK(hole(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_EQ(Holes()(L"Count").Integer(), 0);
  EXPECT_NEAR(Volume(), 64, 1e-9);
  ASSERT_OK(Assembly()(L"Undo").Result());
  EXPECT_EQ(Holes()(L"Count").Integer(), 1);
  EXPECT_NEAR(Volume(), 64 - 2 * HoleVolume(0.5, 4), kVolumeTolerance);
}

// Each change of an assembly hole's tapping hands out new thread information after it.
TEST_F(AssemblyPlacedFeatureTest, TappingAHoleMakesNewThreadInformation) {
  const Late hole = ThroughHole();
  ASSERT_OK(hole.Result());
  const auto tap = [&] {
    return Holes()(L"CreateStandardThreadInfoFromTable", false, L"M", L"M10x1.5", L"6H", true,
                   CComVariant());
  };
  ASSERT_OK(hole.Put(L"ThreadInfo", tap()));
  const Late first = hole(L"ThreadInfo");
  ASSERT_OK(first.Result());
  EXPECT_TRUE(Same(hole(L"ThreadInfo"), first));
  EXPECT_FALSE(hole(L"HoleDiameter").Object());
  // A thread is a mark: the volume stays.
  EXPECT_NEAR(Volume(), 64 - HoleVolume(0.5, 4), kVolumeTolerance);

  ASSERT_OK(hole.Put(L"ThreadInfo", tap()));
  const Late second = hole(L"ThreadInfo");
  ASSERT_OK(second.Result());
  EXPECT_FALSE(Same(second, first));
  EXPECT_NEAR(first(L"NumericPitch").Number(), 1.5, 1e-9);
  // What it hands out edits the tapping, in one edit of the assembly.
  ASSERT_OK(second.Put(L"Class", L"6G"));
  EXPECT_EQ(hole(L"ThreadInfo")(L"Class").Text(), L"6G");
  ASSERT_OK(Assembly()(L"Undo").Result());
  EXPECT_EQ(hole(L"ThreadInfo")(L"Class").Text(), L"6H");

  ASSERT_OK(hole.Put(L"HasThread", false));
  EXPECT_HR(Try(hole.As<HoleFeature>(), &HoleFeature::get_ThreadInfo), S_FALSE);
  ASSERT_OK(Assembly()(L"Undo").Result());
  const Late again = hole(L"ThreadInfo");
  ASSERT_OK(again.Result());
  EXPECT_FALSE(Same(again, second));
}

// A fastener's clearance sizes the hole in every block that it drills, in one edit of the assembly.
TEST_F(AssemblyPlacedFeatureTest, ClearanceForAFastenerSizesTheHole) {
  const Late hole = ThroughHole();
  ASSERT_OK(hole.Result());
  EXPECT_FALSE(hole(L"IsClearanceHole").Flag());
  const Late made = Holes()(L"CreateClearanceInfo", L"ISO", L"Socket Head Cap Screw", L"M8");
  ASSERT_OK(hole.Put(L"ClearanceInfo", made));
  EXPECT_TRUE(hole(L"IsClearanceHole").Flag());
  const Late clearance = hole(L"ClearanceInfo");
  ASSERT_OK(clearance.Result());
  EXPECT_EQ(clearance(L"Size").Text(), L"M8");
  EXPECT_TRUE(Same(clearance(L"Parent"), hole));
  // The normal fit of an M8 is 9 mm across.
  EXPECT_NEAR(hole(L"HoleDiameter")(L"Value").Number(), 0.9, 1e-12);
  EXPECT_NEAR(Volume(), 64 - HoleVolume(0.45, 4), kVolumeTolerance);
  const Late unknown = Holes()(L"CreateClearanceInfo", L"ISO", L"Socket Head Cap Screw", L"M99");
  EXPECT_HR(hole.Put(L"ClearanceInfo", unknown), E_INVALIDARG);

  ASSERT_OK(Assembly()(L"Undo").Result());
  EXPECT_FALSE(hole(L"IsClearanceHole").Flag());
  EXPECT_HR(hole(L"ClearanceInfo").Result(), E_INVALIDARG);
  EXPECT_HR(clearance(L"Size").Result(), E_FAIL);
  EXPECT_NEAR(Volume(), 64 - HoleVolume(0.5, 4), kVolumeTolerance);
}

// A hole that starts inside a block, which it meets before any face that it could enter, leaves
// the block's volume unknown.
TEST_F(AssemblyPlacedFeatureTest, AHoleThatCannotBeMeasuredFails) {
  const Late c{assembly_.Place(part_, 10, 0, -1)};
  const Late inside = Point(top_, 11, 1);
  const Late hole =
      Holes()(L"AddThroughAllHole1", Holes()(L"CreateSketchPlacement", Collection({inside})),
              L"10 mm", LONG{kDefaultExtentDirection});
  ASSERT_OK(hole.Result());
  EXPECT_EQ(hole(L"Participants")(L"Count").Integer(), 1);
  EXPECT_HR(VolumeResult(), E_FAIL);
  ASSERT_OK(hole.Put(L"Suppressed", true));
  EXPECT_NEAR(Volume(), 96, 1e-9);
}

}  // namespace
