// What holes, taps and clearances take from a client: the same value is taken or refused alike by
// every member that takes it, a refusal says why, and what is taken reads back whole.

#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "apikit/call_boundary.h"
#include "features/feature_test.h"
#include "idl/features/extents.h"
#include "idl/features/placed/clearance.h"
#include "idl/features/placed/hole.h"
#include "idl/features/placed/thread.h"
#include "support/refusals.h"

namespace {

using std::numbers::pi;

// Absolute tolerance for a length read back exactly as it was given, such as the tap depth of 0.6.
// Values that pass through a conversion or a table are compared more loosely, at 1e-6.
constexpr double kClose = 1e-9;

// The reason that the call just made failed with, as its client's description gives it.
std::wstring FailureReasonOf(const Late& call) {
  // Only the result code is handed on, not the description that the call object holds, so the
  // reason must be read before another call is made. Each use here checks the result and reads the
  // reason straight after the failing call; keep that order when adding checks.
  return KxFailureReason(call.Result());
}

// A block from AddBlock(4, 4, 2) with a sketch on its top face at z = 2, points on it, and a
// work plane at z = 0.5 for holes drilled to a plane.
class HoleInputsTest : public FeaturePartTest {
 protected:
  Late Holes() const { return features_(L"HoleFeatures"); }
  Late Point(double x, double y) const { return sketch_(L"SketchPoints")(L"Add", Point2(x, y)); }
  // The drill point arguments are left out, so the hole gets the default point, whose angle reads
  // as 118 degrees. The depth of 1.0 stays inside the block, which is 2 thick. The result is not
  // checked here: a test that depends on the hole asserts on it itself.
  Late AddDistanceHole(const Late& point) const {
    return Holes()(L"AddDistanceHole1", Collection({point}), L"10 mm", 1.0,
                   LONG{kDefaultExtentDirection});
  }

  // Members are initialized in the order of their declaration, so the block is there before the
  // sketch and the planes are wrapped. Moving floor_ above planes_ would make it read a member
  // that is not yet constructed.
  RDxBody* const block_ = AddBlock(part_, 4, 4, 2);
  const Late sketch_{
      part_.Wrap<PlanarSketch>(KxSeedPlanarSketch(part_, ZmGeMatrix3d::translation({0, 0, 2})))};
  const Late planes_ = Part()(L"WorkPlanes");
  // The third work plane lies at z = 0, so the offset puts this one at 0.5. A hole drilled to it
  // from the sketch at z = 2 runs 1.5 deep, the same depth that the test of drill points passes to
  // SetDistanceExtentWithDrillPoint.
  const Late floor_ = planes_(L"AddByPlaneAndOffset", planes_(L"Item", 3), 0.5, false);
};

// Every road that gives a hole a drill point refuses an angle that opens no point, and says so;
// the hole keeps what it had.
TEST_F(HoleInputsTest, EveryRoadRefusesADrillPointThatOpensNoAngle) {
  // The two setters below change this hole, while the two makers try to add others beside it. That
  // is why the checks after each road look at both the count of holes and the state of this one.
  const Late hole = AddDistanceHole(Point(1, 1));
  ASSERT_OK(hole.Result());
  const LONG angled = kAngledDrillPoint;
  // Each entry leaves only the angle open, so one loop can drive makers and setters alike. The
  // makers add a fresh sketch point on every call, even a refused one: the sketch gathers points,
  // but the count of holes must not move.
  const std::vector<std::pair<const char*, std::function<Late(double)>>> roads = {
      {"AddDistanceHole1",
       [&](double angle) {
         return Holes()(L"AddDistanceHole1", Collection({Point(2, 2)}), L"10 mm", 1.0,
                        LONG{kDefaultExtentDirection}, angled, angle);
       }},
      {"AddToHole1",
       [&](double angle) {
         return Holes()(L"AddToHole1", Collection({Point(3, 3)}), L"10 mm", floor_, false, angled,
                        angle);
       }},
      {"SetDistanceExtentWithDrillPoint",
       [&](double angle) {
         return hole(L"SetDistanceExtentWithDrillPoint", 1.5, LONG{kDefaultExtentDirection}, angled,
                     angle);
       }},
      {"SetToExtentWithDrillPoint",
       [&](double angle) {
         return hole(L"SetToExtentWithDrillPoint", floor_, false, angled, angle);
       }},
  };
  for (const auto& [road, call] : roads) {
    SCOPED_TRACE(road);
    // The angles cover both ends of the range and both sides beyond it: 0 and pi are themselves
    // refused, as are -1 below and 4.0 above pi. What is taken lies strictly between 0 and pi.
    for (const double angle : {0.0, -1.0, pi, 4.0}) {
      const Late refused = call(angle);
      EXPECT_HR(refused.Result(), E_INVALIDARG);
      EXPECT_NE(FailureReasonOf(refused).find(L"drill point's angle"), std::wstring::npos);
    }
    // Checked once a road has had all four bad angles. The count shows that a maker left no hole
    // behind, and the distance extent shows that a setter with a valid termination did not change
    // the extent before it refused the angle.
    EXPECT_EQ(Holes()(L"Count").Integer(), 1);
    EXPECT_EQ(hole(L"ExtentType").Integer(), kDistanceExtent);
    EXPECT_NEAR(hole(L"DrillPointAngle")(L"Value").Number(), 118 * pi / 180, 1e-6);
  }
  // A point that opens is taken by each.
  for (const auto& [road, call] : roads) {
    // This loop has to come after the refusals, since the calls now succeed and change the part:
    // two makers add a hole each, and the last setter leaves the first hole running to floor_ with
    // an angle of pi / 2.
    SCOPED_TRACE(road);
    EXPECT_OK(call(pi / 2).Result());
  }
  // One hole from the start and one from each of the two makers give 3; the setters add none.
  EXPECT_EQ(Holes()(L"Count").Integer(), 3);
  EXPECT_NEAR(hole(L"DrillPointAngle")(L"Value").Number(), pi / 2, 1e-9);
  EXPECT_EQ(hole(L"HealthStatus").Integer(), kUpToDateHealth);
}

// A fit is a code of its enumeration where a feature's fastener is set by it: information in
// memory keeps any fit that it is given. A tap's maker sets only a diameter reference of a code.
TEST_F(HoleInputsTest, CodesOutsideTheirEnumerationsAreRefusedWhereTheyAreUsed) {
  // This information stays apart from any hole throughout the loop, which shows that the fit is
  // not judged while it is only held in memory.
  const Late clearance = Holes()(L"CreateClearanceInfo", L"ISO", L"Socket Head Cap Screw", L"M8");
  ASSERT_OK(clearance.Result());
  const Late hole = AddDistanceHole(Point(1, 1));
  for (const LONG code : {LONG{0}, LONG{1}, LONG{0x502D6A4}}) {
    SCOPED_TRACE(code);
    const Late made =
        Holes()(L"CreateClearanceInfo", L"ISO", L"Socket Head Cap Screw", L"M8", code);
    ASSERT_OK(made.Result());
    EXPECT_EQ(made(L"FitType").Integer(), code);
    ASSERT_OK(clearance.Put(L"FitType", code));
    EXPECT_EQ(clearance(L"FitType").Integer(), code);
    // Goes back to a real fit between the two ways of setting the code. Without it the next read
    // would find the code already there from the property, and would prove nothing about
    // SetClearanceInfo.
    ASSERT_OK(clearance.Put(L"FitType", LONG{kNormalFitType}));
    ASSERT_OK(
        clearance(L"SetClearanceInfo", L"ISO", L"Socket Head Cap Screw", L"M8", code).Result());
    EXPECT_EQ(clearance(L"FitType").Integer(), code);
    // Assign is used instead of Put because it gives back a call object, whose description can be
    // compared as well as its result. The refusal comes only here, where the hole takes the
    // information, and the hole must not have become a clearance hole on the way.
    const Late taken = hole.Assign(L"ClearanceInfo", made);
    EXPECT_HR(taken.Result(), E_INVALIDARG);
    EXPECT_EQ(taken.Description(), L"HoleFeature.ClearanceInfo failed: fit is an unknown code");
    EXPECT_FALSE(hole(L"IsClearanceHole").Flag());
  }
  // The loop left an unknown code in this information, and the hole would refuse it as it refused
  // the others. Putting a known fit is enough to make the same object acceptable.
  ASSERT_OK(clearance.Put(L"FitType", LONG{kLooseFitType}));
  ASSERT_OK(hole.Put(L"ClearanceInfo", clearance));
  // Information read from the hole is bound to its feature, so an unknown code is now refused at
  // once by SetClearanceInfo. The loose fit is used because it is not the default: a refused call
  // that had reset the fit to normal would show in the last read.
  const Late live = hole(L"ClearanceInfo");
  EXPECT_EQ(live(L"FitType").Integer(), kLooseFitType);
  EXPECT_HR(live(L"SetClearanceInfo", L"ISO", L"Socket Head Cap Screw", L"M8", LONG{1}).Result(),
            E_INVALIDARG);
  EXPECT_EQ(live(L"FitType").Integer(), kLooseFitType);

  // Only the diameter reference varies between the taps. The empty variants stand for the values
  // that are left out.
  const auto tap = [&](LONG reference) {
    const CComVariant none;
    return Holes()(L"CreateStandardThreadInfo", true, true, true, L"10", L"1.5", L"6H", reference,
                   true, L"", none, none, none, none, none, none, none, none);
  };
  // A reference of no code sets none: the tap keeps the one that its record starts with.
  for (const LONG code : {LONG{0}, LONG{0x5500}, LONG{0x5509}}) {
    // The maker succeeds with each of these codes, so the outcome can be seen only through the
    // hole: the reference is read after the hole has taken the tap, and it is the minor diameter
    // each time.
    SCOPED_TRACE(code);
    const Late kept = tap(code);
    ASSERT_OK(kept.Result());
    ASSERT_OK(hole.Put(L"ThreadInfo", kept));
    EXPECT_EQ(hole(L"ThreadInfo")(L"HoleDiameterReference").Integer(), kThreadMinorDiameter);
  }
  // The pitch diameter differs from the minor one that a tap starts with, so reading it back
  // proves that a known code is really used and not passed over like those above.
  const Late pitch = tap(kThreadPitchDiameter);
  ASSERT_OK(pitch.Result());
  // A tap that no hole uses has no reference to read; the hole that takes it has.
  EXPECT_HR(pitch(L"HoleDiameterReference").Result(), E_FAIL);
  ASSERT_OK(hole.Put(L"ThreadInfo", pitch));
  EXPECT_EQ(hole(L"ThreadInfo")(L"HoleDiameterReference").Integer(), kThreadPitchDiameter);
}

// What is no sketch point places no hole, whichever member is handed it.
TEST_F(HoleInputsTest, CentresThatAreNoSketchPointsAreRefusedAlike) {
  const Late workPoint = Part()(L"WorkPoints")(L"AddFixed", Late(host_)(L"Point", 2, 2, 2));
  const Late body = Part()(L"SurfaceBodies")(L"Item", 1);
  const Late hole = AddDistanceHole(Point(1, 1));
  // Three kinds of bad collection: one with no sketch point at all, one where a good point stands
  // beside a work point, and an empty one. The second shows that a single wrong member refuses the
  // whole collection, with no hole made at the good point.
  for (const Late& centres : {Collection({body, workPoint}), Collection({Point(2, 2), workPoint}),
                              Late(host_)(L"NewCollection")}) {
    const Late placement = Holes()(L"CreateSketchPlacement", centres);
    EXPECT_HR(placement.Result(), E_INVALIDARG);
    EXPECT_NE(FailureReasonOf(placement).find(L"points "), std::wstring::npos);
    EXPECT_HR(hole.Put(L"CenterPoints", centres), E_INVALIDARG);
    EXPECT_HR(Holes()(L"AddDistanceHole1", centres, L"10 mm", 1.0, LONG{kDefaultExtentDirection})
                  .Result(),
              E_INVALIDARG);
  }
  // The refused maker added no hole, and the refused CenterPoints left the existing hole with its
  // single centre, even for the collection that held one usable point.
  EXPECT_EQ(Holes()(L"Count").Integer(), 1);
  EXPECT_EQ(hole(L"CenterPoints")(L"Count").Integer(), 1);
}

// A tap stopped short of the hole's depth has its depth as a parameter of the hole.
TEST_F(HoleInputsTest, ATapShortOfTheHolesDepthGivesItsDepth) {
  const Late hole = Holes()(L"AddDistanceHole1", Collection({Point(1, 1)}), L"10 mm", 1.5,
                            LONG{kDefaultExtentDirection});
  // The false before the depth says that the tap does not run full depth, so 0.6 is used, well
  // short of the hole's 1.5. With true there, as in the tap made further down, the depth is left
  // empty.
  const Late tap =
      Holes()(L"CreateStandardThreadInfoFromTable", false, L"M", L"M10x1.5", L"6H", false, 0.6);
  ASSERT_OK(tap.Result());
  ASSERT_OK(hole.Put(L"ThreadInfo", tap));
  const Late depth = hole(L"ThreadInfo")(L"ThreadDepth");
  ASSERT_OK(depth.Result());
  EXPECT_NEAR(depth(L"Value").Number(), 0.6, kClose);
  EXPECT_FALSE(hole(L"ThreadInfo")(L"FullTapDepth").Flag());

  const Late full = Holes()(L"CreateStandardThreadInfoFromTable", false, L"M", L"M10x1.5", L"6H",
                            true, CComVariant());
  // Both refusals of ThreadDepth give E_FAIL, so only the text tells a tap without a hole from one
  // that runs the full depth. This case must run before the hole takes the tap.
  ExpectRefusals({
      {"the depth of a tap of no hole", [&] { return full(L"ThreadDepth"); }, E_FAIL,
       L"HoleTapInfo.ThreadDepth failed: the tap belongs to no hole; a hole's ThreadInfo gives "
       L"its depth"},
  });
  ASSERT_OK(hole.Put(L"ThreadInfo", full));
  ExpectRefusals({
      {"the depth of a tap of the hole's full depth",
       [&] { return hole(L"ThreadInfo")(L"ThreadDepth"); }, E_FAIL,
       L"HoleTapInfo.ThreadDepth failed: the tap runs the full depth of its hole"},
  });
  // One Undo brings back the tap of 0.6, so putting ThreadInfo is a single undo step, and neither
  // making the information nor the refused reads added another. The information is fetched from
  // the hole again instead of being kept from before the undo.
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_NEAR(hole(L"ThreadInfo")(L"ThreadDepth")(L"Value").Number(), 0.6, kClose);
}

// A row of a tapered thread makes no straight information: the tapered makers take it.
TEST_F(HoleInputsTest, StraightMakersRefuseATaperedRow) {
  const Late threads = features_(L"ThreadFeatures");
  const Late straight =
      threads(L"CreateStandardThreadInfoFromTable", false, true, L"R", L"R 1/8", L"");
  EXPECT_HR(straight.Result(), E_INVALIDARG);
  EXPECT_NE(FailureReasonOf(straight).find(L"tapered"), std::wstring::npos);
  EXPECT_HR(Holes()(L"CreateStandardThreadInfoFromTable", false, L"Rc", L"Rc 1/8", L"", true,
                    CComVariant())
                .Result(),
            E_INVALIDARG);
  // The same row that the straight maker refused succeeds here. Its pitch reads as 1/28, about
  // 0.0357, as this size has 28 threads to the inch.
  const Late tapered = threads(L"CreateTaperedThreadInfoFromTable", false, true, L"R", L"R 1/8");
  ASSERT_OK(tapered.Result());
  EXPECT_NEAR(tapered(L"Pitch").Number(), 1.0 / 28, 1e-6);
  EXPECT_EQ(
      threads(L"CreateThreadInfoFromTable", false, true, L"R", L"R 1/8", L"")(L"Type").Integer(),
      kTaperedThreadInfoObject);
}

// Information not yet used keeps what it was made with: each of its setters fails, saying so,
// and it reads back as it was made; a text that a null character would cut short is refused.
TEST_F(HoleInputsTest, InformationNotYetUsedKeepsWhatItWasMadeWith) {
  const Late threads = features_(L"ThreadFeatures");
  const CComVariant none;
  // The tap must stay last in this list: the end of the test takes the final entry and puts it on
  // a hole.
  const std::vector<std::pair<const char*, Late>> unused = {
      {"thread table",
       threads(L"CreateStandardThreadInfoFromTable", true, true, L"M", L"M10x1.5", L"6H")},
      {"thread values", threads(L"CreateStandardThreadInfo", true, true, true, L"10", L"1.5", L"6H",
                                L"", none, none, none, none, none, none)},
      {"tap", Holes()(L"CreateStandardThreadInfoFromTable", false, L"M", L"M10x1.5", L"6H", true,
                      CComVariant())},
  };
  for (const auto& [maker, info] : unused) {
    SCOPED_TRACE(maker);
    ASSERT_OK(info.Result());
    // Every value differs from what the information was made with, for example size 12 against 10
    // and class 6g against 6H, so a setter that failed but still stored its value would be caught
    // by the reads below.
    const struct {
      const wchar_t* property;
      CComVariant value;
    } puts[] = {{L"NominalSize", L"12"},
                {L"Pitch", L"1.75"},
                {L"Class", L"6g"},
                {L"MajorDiameterMax", 11.97},
                {L"RightHanded", VARIANT_FALSE},
                {L"FullLength", VARIANT_FALSE}};
    for (const auto& [property, value] : puts) {
      SCOPED_TRACE(testing::Message() << property);
      const Late put = info.Assign(property, value);
      EXPECT_HR(put.Result(), E_FAIL);
      EXPECT_EQ(FailureReasonOf(put),
                L"no thread or hole uses this information yet: it keeps "
                L"the values that it was made with");
    }
    EXPECT_EQ(info(L"NominalSize").Text(), L"10");
    EXPECT_EQ(info(L"Pitch").Text(), L"1.5");
    EXPECT_EQ(info(L"Class").Text(), L"6H");
    EXPECT_TRUE(info(L"RightHanded").Flag());
    EXPECT_HR(info(L"FullLength").Result(), E_FAIL);

    // The length is given because a view built from the literal alone would stop at the null and
    // hold just "ab". With 5 the view carries all of a, b, null, c and d.
    const std::wstring_view cut(L"ab\0cd", 5);
    for (const wchar_t* property : {L"NominalSize", L"Pitch", L"Class"}) {
      SCOPED_TRACE(testing::Message() << property);
      // The same setters gave E_FAIL for good text just above. E_INVALIDARG here shows that the
      // text is judged before the question of whether anything uses the information.
      EXPECT_HR(info.Put(property, cut), E_INVALIDARG);
    }
  }
  // Once used, the tap has what it was made with, and takes values.
  const Late hole = AddDistanceHole(Point(1, 1));
  ASSERT_OK(hole.Put(L"ThreadInfo", unused.back().second));
  EXPECT_EQ(hole(L"ThreadInfo")(L"NominalSize").Text(), L"10");
  // The class 6g is the very value refused while the tap was unused, so the difference lies in the
  // hole now using it.
  ASSERT_OK(hole(L"ThreadInfo").Put(L"Class", L"6g"));
  EXPECT_EQ(hole(L"ThreadInfo")(L"Class").Text(), L"6g");
}

// Each refusal of what a hole, a tap or a clearance is given names the argument and says what is
// wrong with it, late-bound and early-bound alike, under the interface that the client holds.
TEST_F(HoleInputsTest, EveryRefusalNamesItsArgumentAndWhy) {
  const Late hole = AddDistanceHole(Point(1, 1));
  ASSERT_OK(hole.Result());
  const Late workPoint = Part()(L"WorkPoints")(L"AddFixed", Late(host_)(L"Point", 2, 2, 2));
  const Late body = Part()(L"SurfaceBodies")(L"Item", 1);
  // The second part is held for the whole test, so that the plane taken from it still belongs to
  // an open document when the cases run.
  const TestDocument other = NewPart();
  const Late foreignPlane = Late(other.Script())(L"WorkPlanes")(L"Item", 3);
  const Late clearance = Holes()(L"CreateClearanceInfo", L"ISO", L"Socket Head Cap Screw", L"M8");
  // A second hole carries the clearance, so the first keeps its plain state for the cases that try
  // to change it. These two are the holes counted at the end.
  const Late fitted = AddDistanceHole(Point(3, 3));
  ASSERT_OK(fitted.Put(L"ClearanceInfo", clearance));
  const Late threads = features_(L"ThreadFeatures");
  const Late straight =
      threads(L"CreateStandardThreadInfoFromTable", true, true, L"M", L"M10x1.5", L"6H");
  const Late tap = Holes()(L"CreateStandardThreadInfoFromTable", false, L"M", L"M10x1.5", L"6H",
                           true, CComVariant());
  const auto tapToDepth = [&](const CComVariant& depth) {
    return Holes()(L"CreateStandardThreadInfoFromTable", false, L"M", L"M10x1.5", L"6H", false,
                   depth);
  };
  // The drill point is passed as a raw variant so that a case can hand over a number of no code or
  // even text. The angle is left empty, and the refusal names the type.
  const auto drilled = [&](const CComVariant& drillPoint) {
    return Holes()(L"AddDistanceHole1", Collection({Point(2, 2)}), L"10 mm", 1.0,
                   LONG{kDefaultExtentDirection}, drillPoint, CComVariant());
  };
  const CComPtr<IDispatch> nothing;
  const std::wstring_view cut(L"ab\0cd", 5);
  const RefusalCase cases[] = {
      {"a hole placed nowhere",
       [&] {
         return Holes()(L"AddThroughAllHole1", nothing, L"10 mm", LONG{kDefaultExtentDirection});
       },
       E_INVALIDARG, L"HoleFeatures.AddThroughAllHole1 failed: placement is not given"},
      {"a hole placed at a work point",
       [&] {
         return Holes()(L"AddThroughAllHole1", workPoint, L"10 mm", LONG{kDefaultExtentDirection});
       },
       E_INVALIDARG,
       L"HoleFeatures.AddThroughAllHole1 failed: placement is of the wrong kind (sketch points or "
       L"a "
       L"hole placement)"},
      {"a linear placement on nothing",
       [&] {
         // Several objects are missing here, and the refusal names the plane, the first of them.
         return Holes()(L"CreateLinearPlacement", nothing, nothing, 1.0, nothing, 1.0, nothing);
       },
       E_INVALIDARG, L"HoleFeatures.CreateLinearPlacement failed: plane is not given"},
      {"a linear placement along a work point",
       [&] {
         // With a good plane the check moves on to the edges. Both are the same work point, and
         // the first is the one named.
         return Holes()(L"CreateLinearPlacement", floor_, workPoint, 1.0, workPoint, 1.0, nothing);
       },
       E_INVALIDARG,
       L"HoleFeatures.CreateLinearPlacement failed: firstEdge is of the wrong kind (a straight "
       L"edge)"},
      {"a concentric placement about a work point",
       [&] { return Holes()(L"CreateConcentricPlacement", floor_, workPoint); }, E_INVALIDARG,
       L"HoleFeatures.CreateConcentricPlacement failed: reference is of the wrong kind (a "
       L"cylindrical face or a circular edge)"},
      {"a placement at a plane", [&] { return Holes()(L"CreatePointPlacement", floor_, floor_); },
       E_INVALIDARG,
       L"HoleFeatures.CreatePointPlacement failed: point is of the wrong kind (a work point)"},
      {"a placement along a body",
       [&] { return Holes()(L"CreatePointPlacement", workPoint, body); }, E_INVALIDARG,
       L"HoleFeatures.CreatePointPlacement failed: direction is of the wrong kind (a planar face, "
       L"a straight edge, a work plane or a work axis)"},
      {"a placement along a plane of another part",
       [&] { return Holes()(L"CreatePointPlacement", workPoint, foreignPlane); }, E_INVALIDARG,
       L"HoleFeatures.CreatePointPlacement failed: direction is of another document"},
      {"a hole to a work point",
       [&] {
         return Holes()(L"AddToHole1", Collection({Point(2, 2)}), L"10 mm", workPoint, false);
       },
       E_INVALIDARG,
       L"HoleFeatures.AddToHole1 failed: termination is of the wrong kind (a face or a work "
       L"plane)"},
      {"a hole to a plane of another part",
       [&] {
         // A work plane is a right kind of termination, so this passes the test of kind that the
         // work point failed and is refused for its document instead.
         return Holes()(L"AddToHole1", Collection({Point(2, 2)}), L"10 mm", foreignPlane, false);
       },
       E_INVALIDARG, L"HoleFeatures.AddToHole1 failed: termination is of another document"},
      {"a drill point of no code", [&] { return drilled(CComVariant(LONG{0x1F009})); },
       E_INVALIDARG, L"HoleFeatures.AddDistanceHole1 failed: drillPointType is an unknown code"},
      {"a drill point as text", [&] { return drilled(CComVariant(L"abc")); }, E_INVALIDARG,
       L"HoleFeatures.AddDistanceHole1 failed: drillPointType is of the wrong kind (a "
       L"DrillPointTypeEnum)"},
      {"a drill point put of no code", [&] { return hole.Assign(L"DrillPointType", LONG{7}); },
       E_INVALIDARG, L"HoleFeature.DrillPointType failed: DrillPointType is an unknown code"},
      {"a direction of no code", [&] { return hole(L"SetThroughAllExtent", LONG{1}); },
       E_INVALIDARG, L"HoleFeature.SetThroughAllExtent failed: direction is an unknown code"},
      {"a hole to nothing", [&] { return hole(L"SetToExtent", nothing, false); }, E_INVALIDARG,
       L"HoleFeature.SetToExtent failed: termination is not given"},
      {"a tap to no depth",
       [&] { return tapToDepth(CComVariant(std::numeric_limits<double>::quiet_NaN())); },
       E_INVALIDARG,
       L"HoleFeatures.CreateStandardThreadInfoFromTable failed: threadDepth is not a finite "
       L"number"},
      {"a tap to an endless depth",
       [&] { return tapToDepth(CComVariant(std::numeric_limits<double>::infinity())); },
       E_INVALIDARG,
       L"HoleFeatures.CreateStandardThreadInfoFromTable failed: threadDepth is not a finite "
       L"number"},
      {"a tap to a depth below 0", [&] { return tapToDepth(CComVariant(-1.0)); }, E_INVALIDARG,
       L"HoleFeatures.CreateStandardThreadInfoFromTable failed: threadDepth is out of its range "
       L"(above 0)"},
      {"a tap to a depth of no length", [&] { return tapToDepth(CComVariant(L"3 deg")); },
       E_INVALIDARG,
       L"HoleFeatures.CreateStandardThreadInfoFromTable failed: threadDepth is an angle where a "
       L"length is due"},
      {"no thread", [&] { return hole.Assign(L"ThreadInfo", nothing); }, E_INVALIDARG,
       L"HoleFeature.ThreadInfo failed: ThreadInfo is not given"},
      {"a work point as thread", [&] { return hole.Assign(L"ThreadInfo", workPoint); }, E_FAIL,
       L"HoleFeature.ThreadInfo failed: ThreadInfo is of the wrong kind (a tap or a tapered "
       L"thread)"},
      {"no clearance", [&] { return hole.Assign(L"ClearanceInfo", nothing); }, E_INVALIDARG,
       L"HoleFeature.ClearanceInfo failed: ClearanceInfo is not given"},
      {"a clearance of no standard",
       [&] { return Holes()(L"CreateClearanceInfo", L"", L"Socket Head Cap Screw", L"M8"); },
       E_INVALIDARG, L"HoleFeatures.CreateClearanceInfo failed: standard is empty"},
      {"a fit as text",
       [&] {
         return Holes()(L"CreateClearanceInfo", L"ISO", L"Socket Head Cap Screw", L"M8", L"loose");
       },
       E_INVALIDARG,
       L"HoleFeatures.CreateClearanceInfo failed: fit is of the wrong kind (a "
       L"HoleClearanceFitTypeEnum)"},
      {"a fastener of no row",
       [&] {
         // Called on the information that the fitted hole gives, not on information in memory, so
         // the row is looked up for a clearance in use.
         return fitted(L"ClearanceInfo")(L"SetClearanceInfo", L"ISO", L"Socket Head Cap Screw",
                                         L"M99");
       },
       E_INVALIDARG,
       L"HoleClearanceInfo.SetClearanceInfo failed: size \"M99\" of fastener type \"Socket Head "
       L"Cap Screw\" is no row of the clearance table \"ISO\""},
      {"a standard thread's size cut short", [&] { return straight.Assign(L"NominalSize", cut); },
       E_INVALIDARG, L"HoleTapInfo.NominalSize failed: NominalSize holds a null character"},
      {"a tap's size cut short", [&] { return tap.Assign(L"NominalSize", cut); }, E_INVALIDARG,
       L"HoleTapInfo.NominalSize failed: NominalSize holds a null character"},
  };
  // The cases run only now, one after another on the same part. None may leave a change behind,
  // which the two checks after this confirm for the count of holes and the first hole's extent.
  ExpectRefusals(cases);
  EXPECT_EQ(Holes()(L"Count").Integer(), 2);
  EXPECT_EQ(hole(L"ExtentType").Integer(), kDistanceExtent);
}

// A fit left out or empty is the normal fit on every road.
TEST_F(HoleInputsTest, AFitLeftOutIsTheNormalFitOnEveryRoad) {
  const Late hole = AddDistanceHole(Point(1, 1));
  // Made with the loose fit on purpose: a normal fit read later from the hole can then come only
  // from the call that leaves the fit empty.
  const Late made =
      Holes()(L"CreateClearanceInfo", L"ISO", L"Socket Head Cap Screw", L"M8", LONG{kLooseFitType});
  ASSERT_OK(made.Result());
  ASSERT_OK(hole.Put(L"ClearanceInfo", made));
  const Late live = hole(L"ClearanceInfo");
  EXPECT_EQ(live(L"FitType").Integer(), kLooseFitType);
  for (const Late& info : {made, live}) {
    ASSERT_OK(
        info(L"SetClearanceInfo", L"ISO", L"Socket Head Cap Screw", L"M8", CComVariant()).Result());
  }
  EXPECT_EQ(live(L"FitType").Integer(), kNormalFitType);
  EXPECT_EQ(made(L"FitType").Integer(), kLooseFitType);
}

// Once its making is undone or it is deleted, an object of any kind answers alike: E_FAIL, saying
// that it is deleted, though no argument was passed.
TEST_F(HoleInputsTest, WhatIsGoneAnswersAlikeAndSaysSo) {
  const Late hole = AddDistanceHole(Point(1, 1));
  ASSERT_OK(hole.Result());
  // Undo takes back just the latest step, so each object here is removed before the next is made.
  // Grouping the makers together would have the later undos remove the wrong things.
  ASSERT_OK(Part()(L"Undo").Result());
  sketch_(L"SketchCircles")(L"AddByCenterRadius", Point2(3, 3), 0.4);
  const Late boss =
      Extrusions()(L"AddByDistance", sketch_(L"Profiles")(L"AddRegionProfile"), 0.5,
                   LONG{kDefaultExtentDirection}, LONG{kJoinOperation}, CComVariant());
  ASSERT_OK(boss.Result());
  // The boss is the one object of the four that is not removed by Undo; this call on the feature
  // itself does it.
  ASSERT_OK(boss(L"ApplyThreeFlagOperation", false, false, false).Result());
  const Late plane = planes_(L"AddByPlaneAndOffset", planes_(L"Item", 3), 1.0, false);
  ASSERT_OK(plane.Result());
  ASSERT_OK(Part()(L"Undo").Result());
  const Late point = Part()(L"WorkPoints")(L"AddFixed", Late(host_)(L"Point", 1, 1, 1));
  ASSERT_OK(point.Result());
  ASSERT_OK(Part()(L"Undo").Result());
  // A feature's name and health are asked of nothing, an invalid argument; a work feature's fail.
  struct Gone {
    const char* kind;
    Late object;
    // The result expected from reading either member and from putting a name alike. The reason is
    // the same text for all four kinds, so only the code differs.
    HRESULT code;
  };
  for (const auto& [kind, gone, code] :
       {Gone{"hole", hole, E_INVALIDARG}, Gone{"extrusion", boss, E_INVALIDARG},
        Gone{"work plane", plane, E_FAIL}, Gone{"work point", point, E_FAIL}}) {
    SCOPED_TRACE(kind);
    for (const wchar_t* member : {L"Name", L"HealthStatus"}) {
      SCOPED_TRACE(testing::Message() << member);
      const Late answer = gone(member);
      EXPECT_HR(answer.Result(), code);
      EXPECT_EQ(FailureReasonOf(answer), L"it is deleted");
    }
    // Writing to a gone object must fail with the same code as reading from it.
    EXPECT_HR(gone.Put(L"Name", L"Kept"), code);
  }
}

}  // namespace
