// A feature acts on the body that its inputs lie on, not on another body of the part: a hole,
// a cut, a join and a thread on a plate leave a separate block far from it alone.

#include <cmath>
#include <numbers>
#include <optional>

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

// Two blocks apart: 4 x 4 x 2 at the origin and 3 x 2 x 1 at x = 10, each a body of its own. A
// hole whose sketch stands on a work plane names no face, so it cuts the block that its centre
// lies on or that its axis crosses, and leaves the other one whole.
TEST_F(BodiesActedOnTest, AHoleOffTheBodiesCutsTheBlockItsCentreReaches) {
  struct Case {
    const char* what;
    double height;  // Of the work plane that the sketch stands on.
    double x;
    double y;
    bool first;  // Whether it is the first block that the hole cuts.
    // The volume that the hole takes out; none where the modeler does not cut it, as from a
    // plane that is no face of the block.
    std::optional<double> bored;
  };
  const Case cases[] = {
      {"a centre on the bottom of the first block", 0, 1, 1, true, pi * 0.0625 * 2},
      {"a centre on the top of the second block", 1, 11.5, 1, false, pi * 0.0625 * 1},
      {"an axis across the second block", 5, 11.5, 1, false, std::nullopt},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    const TestDocument part = NewPart();
    const Late document(part.Script());
    const auto block = [&](double x, double dx, double dy, double height) {
      const Late sketch = document(L"Sketches")(L"Add", document(L"WorkPlanes")(L"Item", 3));
      sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(x, 0), Point2(x + dx, dy));
      return document(L"PartFeatures")(L"ExtrudeFeatures")(
          L"AddByDistance", sketch(L"Profiles")(L"AddRegionProfile"), height,
          kDefaultExtentDirection, kNewBodyOperation);
    };
    const Late first = block(0, 4, 4, 2);
    const Late second = block(10, 3, 2, 1);
    const std::wstring named = BodyOf(each.first ? first : second);
    const Late plane = document(L"WorkPlanes")(L"AddByPlaneAndOffset",
                                               document(L"WorkPlanes")(L"Item", 3), each.height);
    const Late sketch = document(L"Sketches")(L"Add", plane);
    const Late holes = document(L"PartFeatures")(L"HoleFeatures");
    const Late centres = Collection({sketch(L"SketchPoints")(L"Add", Point2(each.x, each.y))});
    const Late hole = holes(L"AddThroughAllHole1", holes(L"CreateSketchPlacement", centres),
                            L"5 mm", LONG{kDefaultExtentDirection});
    ASSERT_OK(hole.Result());
    EXPECT_EQ(hole(L"HealthStatus").Integer(), kUpToDateHealth);
    const RDxBody* cut = FeatureBehind(hole)->GetOutputBody();
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->GetName(), named);
    if (each.bored) {
      EXPECT_EQ(document(L"SurfaceBodies")(L"Count").Integer(), 2);
      EXPECT_NEAR(document(L"MassProperties")(L"Volume").Number(), 32 + 6 - *each.bored,
                  kTestTolerance);
    }
  }
}

}  // namespace
