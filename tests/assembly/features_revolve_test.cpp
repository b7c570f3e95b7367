/*
 * Turns a square about a line of an assembly sketch to cut one of two placed blocks, and checks
 * the revolve feature through late-bound calls by name. The fixture draws the profile and axis,
 * and each test makes its own cut from them. One test follows a full turn through suppression, a
 * new participant and removal, one covers the angle extent and what is refused, and one reads the
 * cut through an occurrence in another assembly. The volume of 64 can be read just while no active
 * cut stands.
 */
#include <numbers>

#include "assembly/feature_blocks.h"
#include "idl/features/assembly/features.h"
#include "idl/features/extents.h"
#include "idl/features/sketched/revolve.h"
#include "idl/mass.h"

namespace {

using std::numbers::pi;

constexpr double kTolerance = 1e-9;

// The assembly's sketch on its XY plane holds a square from (1, 1) to (2, 2) and a line along
// x = 0.5 about which it turns: a ring that reaches 1.5 above and below the plane, into A alone.
class AssemblyRevolveTest : public AssemblyBlocksTest {
 protected:
  Late Revolutions() const { return Features()(L"RevolveFeatures"); }
  Late FullCut() const {
    return Revolutions()(L"AddFullSweep", profile_, axis_, LONG{kCutOperation});
  }

  // The order of these fields matters: the profile needs the square drawn first, and it is taken
  // before the axis line joins the sketch. The square's far side at x = 2 lies 2 - 0.5 = 1.5 from
  // the axis and its near side 0.5, which gives the ring its outer and inner radius.
  const Late sketch_ = Sketch(3);
  const Late square_ = sketch_(L"SketchLines")(L"AddAsTwoPointRectangle", Point(1, 1), Point(2, 2));
  const Late profile_ = sketch_(L"Profiles")(L"AddRegionProfile");
  const Late axis_ = sketch_(L"SketchLines")(L"AddByTwoPoints", Point(0.5, 0), Point(0.5, 4));
};

TEST_F(AssemblyRevolveTest, FullTurnCutsTheBlockThatItMeetsAndLeavesItUnmeasured) {
  EXPECT_EQ(Revolutions()(L"Type").Integer(), kRevolveFeaturesObject);
  EXPECT_EQ(Revolutions()(L"Count").Integer(), 0);
  EXPECT_NEAR(Volume(), 64, kTolerance);

  const Late cut = FullCut();
  ASSERT_OK(cut.Result());
  EXPECT_EQ(cut(L"Type").Integer(), kRevolveFeatureObject);
  EXPECT_EQ(Features()(L"Count").Integer(), 1);
  EXPECT_TRUE(Same(Features()(L"Item", 1), cut));
  EXPECT_TRUE(Same(Revolutions()(L"Item", 1), cut));
  // The collection finds its items by name as well as by index, and both give the same object.
  EXPECT_TRUE(Same(Revolutions()(L"Item", cut(L"Name").Text()), cut));
  EXPECT_EQ(cut(L"Operation").Integer(), kCutOperation);
  EXPECT_EQ(cut(L"ExtentType").Integer(), kFullSweepExtent);
  EXPECT_EQ(cut(L"Extent")(L"Type").Integer(), kFullSweepExtentObject);
  EXPECT_TRUE(Same(cut(L"AxisSketchLine"), axis_));
  EXPECT_TRUE(Same(cut(L"Profile"), profile_));
  EXPECT_FALSE(cut(L"HasSecondExtent").Flag());
  // A missing second extent is a null object from a call that succeeds, in step with the flag
  // above.
  const Late second = cut(L"SecondExtent");
  EXPECT_OK(second.Result());
  EXPECT_FALSE(second.Object());

  const Late participants = cut(L"Participants");
  // Participants are chosen by what the ring meets, so B is left out without being named.
  ASSERT_EQ(participants(L"Count").Integer(), 1);
  EXPECT_TRUE(Same(participants(L"Item", 1), a_));
  // What a turn leaves of a block is not measured, nor where its faces lie.
  EXPECT_HR(VolumeResult(), E_FAIL);
  EXPECT_HR(cut(L"RangeBox").Result(), E_FAIL);
  EXPECT_HR(cut(L"FacesOfKind2").Result(), E_FAIL);

  // Suppressed, the cut takes nothing away and both blocks count whole again, which makes the
  // volume known.
  ASSERT_OK(cut.Put(L"Suppressed", true));
  EXPECT_NEAR(Volume(), 64, kTolerance);
  ASSERT_OK(cut.Put(L"Suppressed", false));
  EXPECT_HR(VolumeResult(), E_FAIL);
  // B can be added by hand although the ring does not reach it.
  ASSERT_OK(cut(L"AddParticipant", b_).Result());
  EXPECT_EQ(cut(L"Participants")(L"Count").Integer(), 2);
  ASSERT_OK(cut(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_EQ(Revolutions()(L"Count").Integer(), 0);
  EXPECT_NEAR(Volume(), 64, kTolerance);
}

TEST_F(AssemblyRevolveTest, AngleCutKeepsItsExtentAndOnlyCuts) {
  const Late cut = Revolutions()(L"AddByAngle", profile_, axis_, L"90 deg",
                                 LONG{kDefaultExtentDirection}, LONG{kCutOperation});
  ASSERT_OK(cut.Result());
  EXPECT_EQ(cut(L"ExtentType").Integer(), kAngleExtent);
  const Late extent = cut(L"Extent");
  EXPECT_EQ(extent(L"Type").Integer(), kAngleExtentObject);
  // The text "90 deg" reads back in radians, as pi / 2.
  EXPECT_NEAR(extent(L"Angle")(L"Value").Number(), pi / 2, kTolerance);
  // An assembly's revolution is edited only through its participants.
  EXPECT_HR(cut.Put(L"Operation", LONG{kJoinOperation}), E_NOTIMPL);
  EXPECT_HR(cut(L"SetFullSweepExtent").Result(), E_NOTIMPL);
  EXPECT_HR(cut.Put(L"Profile", profile_), E_NOTIMPL);
  // Read again after the refused edits, to show that they left the extent as it was.
  EXPECT_EQ(cut(L"ExtentType").Integer(), kAngleExtent);

  // The host cuts and nothing else; to an end, the collection refuses before asking it.
  EXPECT_HR(Revolutions()(L"AddFullSweep", profile_, axis_, LONG{kJoinOperation}).Result(),
            E_INVALIDARG);
  // An operation that makes a new body is refused in the same way as a join.
  EXPECT_HR(Revolutions()(L"Add", profile_, axis_, LONG{kNewBodyOperation}).Result(), E_INVALIDARG);
  const Late plane = Assembly()(L"WorkPlanes")(L"Item", 1);
  EXPECT_HR(Revolutions()(L"AddTo", profile_, axis_, plane, true, LONG{kDefaultExtentDirection},
                          false, LONG{kJoinOperation})
                .Result(),
            E_INVALIDARG);
  // This one asks for a cut, so the operation is not what stops it: E_NOTIMPL says that the extent
  // to the next face is not done, where E_INVALIDARG above speaks of the arguments.
  EXPECT_HR(Revolutions()(L"AddToNext", profile_, axis_, LONG{kDefaultExtentDirection}, block_,
                          LONG{kCutOperation})
                .Result(),
            E_NOTIMPL);
  // Four refused calls have added nothing beside the angle cut.
  EXPECT_EQ(Features()(L"Count").Integer(), 1);
}

// Through an occurrence of an assembly that places this one, the revolution is its Proxy.
TEST_F(AssemblyRevolveTest, RevolutionThroughAnOccurrenceIsItsProxy) {
  const Late cut = FullCut();
  const TestDocument top = NewAssembly();
  const Late placed(top.Place(assembly_, 10, 0, 0));
  const Late proxy = placed(L"CreateGeometryProxy", cut);
  ASSERT_OK(proxy.Result());
  EXPECT_EQ(proxy(L"Type").Integer(), kRevolveFeatureProxyObject);
  EXPECT_TRUE(Same(proxy(L"NativeObject"), cut));
  EXPECT_EQ(proxy(L"ExtentType").Integer(), kFullSweepExtent);
  EXPECT_TRUE(Same(proxy(L"AxisSketchLine"), placed(L"CreateGeometryProxy", axis_)));
  // The profile is compared through its parent, which has to be the sketch as seen through the
  // same occurrence.
  EXPECT_TRUE(Same(proxy(L"Profile")(L"Parent"), placed(L"CreateGeometryProxy", sketch_)));
}

}  // namespace
