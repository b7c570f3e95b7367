// A feature acts on the body that its inputs lie on, not on another body of the part: a hole,
// a cut, a join and a thread on a plate leave a separate block far from it alone.

#include <cmath>
#include <numbers>

#include "features/feature_test.h"
#include "idl/features/placed/hole.h"
#include "idl/features/sketched/extrude.h"
#include "idl/topology.h"

namespace {

using std::numbers::pi;

// A plate of 8 x 3 x 1 and, made after it, a block of 1 x 1 x 1 far from it; a sketch on the
// plate's top.
class BodiesActedOnTest : public FeaturePartTest {
 protected:
  Late Holes() const { return features_(L"HoleFeatures"); }
  Late Bodies() const { return Part()(L"SurfaceBodies"); }
  Late Box(double x, double y, double dx, double dy) const {
    const Late sketch = Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", 3));
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(x, y), Point2(x + dx, y + dy));
    return Extrusions()(L"AddByDistance", sketch(L"Profiles")(L"AddRegionProfile"), 1.0,
                        kDefaultExtentDirection, kNewBodyOperation);
  }
  // The name of the body that a feature acts on, as it says.
  static std::wstring BodyOf(const Late& feature) {
    return feature(L"SurfaceBodies")(L"Item", 1)(L"Name").Text();
  }
  // A through hole at (x, y) on the plate's top.
  Late Hole(double x, double y, const wchar_t* diameter = L"4 mm") const {
    const Late point = top_(L"SketchPoints")(L"Add", Point2(x, y));
    return Holes()(L"AddThroughAllHole1", Holes()(L"CreateSketchPlacement", Collection({point})),
                   diameter, LONG{kDefaultExtentDirection});
  }
  // An extrusion from the plate's top of a rectangle on it.
  Late Extrusion(double x, double y, double dx, double dy, double distance,
                 PartFeatureExtentDirectionEnum direction, FeatureOperationEnum operation) {
    const Late sketch = Part()(L"Sketches")(L"Add", plate_(L"GetFacesType1")(L"Item", 1));
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(x, y), Point2(x + dx, y + dy));
    return Extrusions()(L"AddByDistance", sketch(L"Profiles")(L"AddRegionProfile"), distance,
                        direction, operation);
  }

  const Late plate_ = Box(0, 0, 8, 3);
  const Late block_ = Box(20, 20, 1, 1);
  const Late top_ = Part()(L"Sketches")(L"Add", plate_(L"GetFacesType1")(L"Item", 1));
  const std::wstring plateName_ = BodyOf(plate_);
};

TEST_F(BodiesActedOnTest, AHoleCutsThePlateItsSketchLiesOn) {
  ASSERT_NE(plateName_, BodyOf(block_));
  const Late hole = Hole(4, 1.5);
  ASSERT_OK(hole.Result());
  EXPECT_EQ(hole(L"HealthStatus").Integer(), kUpToDateHealth);
  EXPECT_EQ(hole(L"SurfaceBody")(L"Name").Text(), plateName_);
  EXPECT_EQ(Bodies()(L"Count").Integer(), 2);
  EXPECT_EQ(hole(L"Faces")(L"Count").Integer(), 1);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 24 + 1 - pi * 0.04, kTestTolerance);
}

// Cuts, joins and threads, each on the plate.
TEST_F(BodiesActedOnTest, CutsJoinsAndThreadsActOnThePlate) {
  const Late pocket = Extrusion(2, 1, 1, 1, 0.3, kReversedExtentDirection, kCutOperation);
  ASSERT_OK(pocket.Result());
  EXPECT_EQ(BodyOf(pocket), plateName_);
  // Where the pocket is not shaped the measure is unknown; it is never the plate's whole.
  const Late volume = Mass()(L"Volume");
  if (SUCCEEDED(volume.Result())) {
    EXPECT_NEAR(volume.Number(), 25 - 0.3, kTestTolerance);
  }

  // A slot right across the top splits it, and a boss stands on one side.
  const Late slot = Extrusion(3.9, 0, 0.2, 3, 1.0, kReversedExtentDirection, kCutOperation);
  ASSERT_OK(slot.Result());
  EXPECT_EQ(BodyOf(slot), plateName_);
  const Late boss = Extrusion(5, 1, 1, 1, 1.0, kDefaultExtentDirection, kJoinOperation);
  ASSERT_OK(boss.Result());
  EXPECT_EQ(BodyOf(boss), plateName_);
  EXPECT_EQ(Bodies()(L"Count").Integer(), 2);
  const Late bossed = Mass()(L"Volume");
  if (SUCCEEDED(bossed.Result())) {
    EXPECT_NEAR(bossed.Number(), 25 - 0.3 - 0.6 + 1, kTestTolerance);
  }

  const Late hole = Hole(7, 1.5, L"10 mm");
  CComPtr<IDispatch> wall;
  const Late faces = hole(L"Faces");
  for (LONG index = 1; index <= faces(L"Count").Integer(); ++index) {
    if (faces(L"Item", index)(L"SurfaceType").Integer() == kCylinderSurface) {
      wall = faces(L"Item", index).Object();
    }
  }
  ASSERT_TRUE(wall);
  const Late threads = features_(L"ThreadFeatures");
  const Late thread =
      threads(L"Add", Late(wall), static_cast<IDispatch*>(nullptr),
              threads(L"CreateThreadInfoFromTable", true, true, L"M", L"M10x1.5", L"6H"), false,
              true, CComVariant::Missing(), CComVariant::Missing());
  ASSERT_OK(thread.Result());
  EXPECT_EQ(BodyOf(thread), plateName_);
  EXPECT_EQ(Bodies()(L"Count").Integer(), 2);
}

// A mark of curves in a sketch on the plate's top, not wrapped onto faces, marks the plate.
TEST_F(BodiesActedOnTest, AMarkActsOnThePlateItsCurvesLieOn) {
  const Late marks = features_(L"MarkFeatures");
  const Late line = top_(L"SketchLines")(L"AddByTwoPoints", Point2(4, 1), Point2(5, 1));
  const Late mark = marks(L"Add", marks(L"CreateMarkDefinition", Collection({line}),
                                        Part()(L"GetMarkStyle", L"Engraved")));
  ASSERT_OK(mark.Result());
  EXPECT_EQ(BodyOf(mark), plateName_);
  const Late other = Part()(L"Sketches")(L"Add", block_(L"GetFacesType1")(L"Item", 1));
  const Late set = mark(L"Definition")(L"Item", 1);
  ASSERT_OK(set.Put(L"Geometry", Collection({other(L"SketchLines")(
                                     L"AddByTwoPoints", Point2(20.2, 20.5), Point2(20.8, 20.5))})));
  EXPECT_EQ(BodyOf(mark), BodyOf(block_));
}

// Two blocks apart: 4 x 4 x 2 at the origin and 3 x 2 x 1 at x = 10, each a body of its own, and
// a sketch on a work plane H above the XY plane, which names no face.
class HoleOffTheBodiesTest : public FeaturePartTest {
 protected:
  Late Block(double x, double dx, double dy, double height) const {
    const Late sketch = Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", 3));
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(x, 0), Point2(x + dx, dy));
    return Extrusions()(L"AddByDistance", sketch(L"Profiles")(L"AddRegionProfile"), height,
                        kDefaultExtentDirection, kNewBodyOperation);
  }
  // A 5 mm through hole at (x, y) of the sketch.
  Late Hole(double x, double y) const {
    const Late holes = features_(L"HoleFeatures");
    const Late centres = Collection({sketch_(L"SketchPoints")(L"Add", Point2(x, y))});
    return holes(L"AddThroughAllHole1", holes(L"CreateSketchPlacement", centres), L"5 mm",
                 LONG{kDefaultExtentDirection});
  }
  // Both blocks whole, less what the hole bores.
  void ExpectBoth(double bored, int line) const {
    SCOPED_TRACE(line);
    EXPECT_EQ(Part()(L"SurfaceBodies")(L"Count").Integer(), 2);
    EXPECT_NEAR(Mass()(L"Volume").Number(), 32 + 6 - bored, kTestTolerance);
  }
  static std::wstring BodyOf(const Late& feature) {
    return feature(L"SurfaceBodies")(L"Item", 1)(L"Name").Text();
  }

  const Late first_ = Block(0, 4, 4, 2);
  const Late second_ = Block(10, 3, 2, 1);
  const Late height_ =
      Part()(L"Parameters")(L"UserParameters")(L"AddByExpression", L"H", L"0 mm", L"mm");
  const Late sketch_ = Part()(L"Sketches")(
      L"Add",
      Part()(L"WorkPlanes")(L"AddByPlaneAndOffset", Part()(L"WorkPlanes")(L"Item", 3), L"H"));
};

// The hole cuts the block that its centre lies on, and leaves the other one whole.
TEST_F(HoleOffTheBodiesTest, AHoleCutsTheBlockItsCentreLiesOn) {
  struct Case {
    const char* what;
    const wchar_t* height;
    double x;
    bool first;  // Whether it is the first block that the hole cuts.
    double bored;
  };
  const Case cases[] = {
      {"a centre on the bottom of the first block", L"0 mm", 1, true, pi * 0.0625 * 2},
      {"a centre on the top of the second block", L"10 mm", 11.5, false, pi * 0.0625 * 1},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    ASSERT_OK(height_.Put(L"Expression", each.height));
    const Late hole = Hole(each.x, 1);
    ASSERT_OK(hole.Result());
    EXPECT_EQ(hole(L"HealthStatus").Integer(), kUpToDateHealth);
    EXPECT_EQ(BodyOf(hole), BodyOf(each.first ? first_ : second_));
    ExpectBoth(each.bored, __LINE__);
    ASSERT_OK(part_->Undo());
  }
}

// A third block over the first, 5 above the XY plane: a hole on the first block's top crosses it
// too, and still cuts the block that its centre lies on.
TEST_F(HoleOffTheBodiesTest, ACentreOnABlockGoesBeforeABlockThatTheAxisCrosses) {
  const Late above = Part()(L"Sketches")(
      L"Add",
      Part()(L"WorkPlanes")(L"AddByPlaneAndOffset", Part()(L"WorkPlanes")(L"Item", 3), 5.0));
  above(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(0, 0), Point2(4, 4));
  ASSERT_OK(Extrusions()(L"AddByDistance", above(L"Profiles")(L"AddRegionProfile"), 1.0,
                         kDefaultExtentDirection, kNewBodyOperation)
                .Result());
  ASSERT_OK(height_.Put(L"Expression", L"20 mm"));
  const Late hole = Hole(1, 1);
  ASSERT_OK(hole.Result());
  EXPECT_EQ(hole(L"HealthStatus").Integer(), kUpToDateHealth);
  EXPECT_EQ(BodyOf(hole), BodyOf(first_));
  EXPECT_EQ(Part()(L"SurfaceBodies")(L"Count").Integer(), 3);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 32 + 6 + 16 - pi * 0.0625 * 2, kTestTolerance);
}

// Drilled from below both blocks towards them, a hole acts on the block that its axis crosses,
// though this modeler cannot drill it: the other block stays whole, and the measure, the part's
// list of bodies, new or held, and what is held of the block say which hole it does not know.
// Undone, the list reads both blocks again.
TEST_F(HoleOffTheBodiesTest, AHoleThatCannotBeDrilledActsOnTheBlockItsAxisCrosses) {
  const std::wstring firstName = BodyOf(first_);
  const std::wstring secondName = BodyOf(second_);
  const Late held[] = {first_(L"SurfaceBodies")(L"Item", 1), second_(L"SurfaceBodies")(L"Item", 1)};
  const Late heldList = Part()(L"SurfaceBodies");
  ASSERT_OK(height_.Put(L"Expression", L"-5 mm"));
  for (const double x : {1.0, 11.5}) {
    SCOPED_TRACE(x);
    const Late holes = features_(L"HoleFeatures");
    const Late centres = Collection({sketch_(L"SketchPoints")(L"Add", Point2(x, 1))});
    const Late hole = holes(L"AddThroughAllHole1", holes(L"CreateSketchPlacement", centres),
                            L"5 mm", LONG{kReversedExtentDirection});
    ASSERT_OK(hole.Result());
    const RDxBodies acted = FeatureBehind(hole)->GetAffectedBodies();
    ASSERT_EQ(acted.size(), 1u);
    EXPECT_EQ(acted.front()->GetName(), x < 5 ? firstName : secondName);
    const std::wstring why =
        L"the shape that " + hole(L"Name").Text() + L" leaves is beyond this modeler";
    EXPECT_EQ(Mass()(L"Volume").Description(),
              L"MassProperties.Volume failed: the measure is unknown: " + why);
    const std::wstring unknown =
        L"the shape of " + acted.front()->GetName() + L" is unknown: " + why;
    for (const Late& bodies : {Part()(L"SurfaceBodies"), heldList}) {
      for (const Late& read : {bodies(L"Count"), bodies(L"Item", 1), bodies(L"_NewEnum")}) {
        EXPECT_HR(read.Result(), E_FAIL);
        EXPECT_NE(read.Description().find(L" failed: " + unknown), std::wstring::npos)
            << read.Description();
      }
    }
    const Late faces = held[x < 5 ? 0 : 1](L"Faces");
    EXPECT_HR(faces.Result(), E_FAIL);
    EXPECT_EQ(faces.Description(), L"SurfaceBody.Faces failed: " + unknown);
    ASSERT_OK(part_->Undo());
    ExpectBoth(0, __LINE__);
    EXPECT_EQ(heldList(L"Count").Integer(), 2);
    EXPECT_EQ(heldList(L"Item", 2)(L"Name").Text(), secondName);
    EXPECT_EQ(held[x < 5 ? 0 : 1](L"Faces")(L"Count").Integer(), 6);
  }
}

// A centre above the second block, on no face of it: the modeler has nowhere to enter, so the
// hole is refused where typed, and sick where a parameter brings it there; the block that it
// would cut then has no measure, and the part's measure and list of bodies say that the hole is
// why. No list of the part's bodies is made meanwhile, and one held from before is neither read
// nor walked, by any road, until the hole is well again.
TEST_F(HoleOffTheBodiesTest, AHoleOnNoFaceOfItsBodyMakesNothing) {
  const Late held = Part()(L"SurfaceBodies");
  const CComPtr<IEnumUnknown> walk = held.As<IEnumUnknown>();
  ASSERT_TRUE(walk);
  CComPtr<IEnumUnknown> clone;
  ASSERT_OK(walk->Clone(&clone));
  // How many items a walk of the list from its start fetches, or why it fails.
  const auto fetched = [](IEnumUnknown& list) {
    EXPECT_OK(list.Reset());
    LONG count = 0;
    HRESULT result = S_OK;
    while (result == S_OK) {
      CComPtr<IUnknown> item;
      result = list.Next(1, &item, nullptr);
      count += result == S_OK ? 1 : 0;
    }
    return FAILED(result) ? LONG(result) : count;
  };
  ASSERT_OK(height_.Put(L"Expression", L"50 mm"));
  const Late refused = Hole(11.5, 1);
  EXPECT_HR(refused.Result(), E_INVALIDARG);
  EXPECT_NE(refused.Description().find(L"a centre of it lies on no face of its body"),
            std::wstring::npos)
      << refused.Description();
  ExpectBoth(0, __LINE__);

  ASSERT_OK(height_.Put(L"Expression", L"10 mm"));
  const Late hole = Hole(11.5, 1);
  ASSERT_OK(hole.Result());
  const auto expectSick = [&] {
    EXPECT_NE(hole(L"HealthStatus").Integer(), kUpToDateHealth);
    const Late volume = Mass()(L"Volume");
    EXPECT_HR(volume.Result(), E_FAIL);
    EXPECT_NE(volume.Description().find(hole(L"Name").Text() + L" is not healthy"),
              std::wstring::npos)
        << volume.Description();
    for (const Late& read : {Part()(L"SurfaceBodies"), held(L"Count"), held(L"Item", 1),
                             held(L"_NewEnum"), Late(clone)(L"Count")}) {
      EXPECT_HR(read.Result(), E_FAIL);
      EXPECT_NE(read.Description().find(hole(L"Name").Text() + L" is not healthy"),
                std::wstring::npos)
          << read.Description();
    }
    EXPECT_EQ(fetched(*walk), LONG(E_FAIL));
    EXPECT_EQ(fetched(*clone), LONG(E_FAIL));
  };
  ASSERT_OK(height_.Put(L"Expression", L"50 mm"));
  expectSick();
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(hole(L"HealthStatus").Integer(), kUpToDateHealth);
  ExpectBoth(pi * 0.0625, __LINE__);
  EXPECT_EQ(held(L"Count").Integer(), 2);
  EXPECT_EQ(fetched(*walk), 2);
  EXPECT_EQ(fetched(*clone), 2);
  ASSERT_OK(part_->Redo());
  expectSick();
}

}  // namespace
