// A sketch, a work plane or a work point that stands on a face of a body keeps standing on it
// when a later feature cuts that face, and follows it as the body changes: by a parameter, a
// model state or undo.

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "features/feature_test.h"
#include "idl/features/placed/hole.h"
#include "idl/features/sketched/extrude.h"

namespace {

using std::numbers::pi;

class FacesUnderCutsTest : public FeaturePartTest {
 protected:
  Late UserParameter(const wchar_t* name, const wchar_t* value) const {
    return Part()(L"Parameters")(L"UserParameters")(L"AddByExpression", name, value, L"mm");
  }
  Late Holes() const { return features_(L"HoleFeatures"); }
  Late Bodies() const { return Part()(L"SurfaceBodies"); }

  // A rectangle on the XY plane from (x, y), extruded by `height` into a body of its own.
  Late Box(double x, double y, double dx, double dy, const wchar_t* height) const {
    const Late sketch = Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", 3));
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(x, y), Point2(x + dx, y + dy));
    return Extrusions()(L"AddByDistance", sketch(L"Profiles")(L"AddRegionProfile"), height,
                        kDefaultExtentDirection, kNewBodyOperation);
  }
  // A new sketch on the top of an extrusion.
  Late SketchOnTop(const Late& extrusion) const {
    return Part()(L"Sketches")(L"Add", extrusion(L"GetFacesType1")(L"Item", 1));
  }
  Late Centres(const Late& sketch, double x, double y) const {
    return Holes()(L"CreateSketchPlacement",
                   Collection({sketch(L"SketchPoints")(L"Add", Point2(x, y))}));
  }
  double Volume() const { return Mass()(L"Volume").Number(); }
  static LONG Health(const Late& node) { return node(L"HealthStatus").Integer(); }
};

// A 4 x 4 plate, Thk thick, with a sketch on its top and a hole of diameter 1 at (2, 2) from it.
class DrilledPlateTest : public FacesUnderCutsTest {
 protected:
  struct Drilling {
    const char* what;
    std::function<Late(const Late& placement)> drill;
    std::function<double(double thickness)> volume;
  };

  static std::vector<Drilling> Drillings(const Late& holes) {
    return {
        {"through all",
         [=](const Late& at) {
           return holes(L"AddThroughAllHole1", at, L"10 mm", LONG{kDefaultExtentDirection});
         },
         [](double thickness) { return 16 * thickness - pi * 0.25 * thickness; }},
        {"to a distance",
         [=](const Late& at) {
           return holes(L"AddDistanceHole1", at, L"10 mm", L"15 mm", LONG{kDefaultExtentDirection},
                        LONG{kFlatDrillPoint});
         },
         [](double thickness) { return 16 * thickness - pi * 0.25 * 1.5; }},
    };
  }

  const Late thickness_ = UserParameter(L"Thk", L"20 mm");
  const Late plate_ = Box(0, 0, 4, 4, L"Thk");
  const Late sketch_ = SketchOnTop(plate_);
};

// Each hole in turn, and a work plane on the top made once it is there.
TEST_F(DrilledPlateTest, TheSketchOfAHoleFollowsTheFaceThatTheHoleCuts) {
  std::vector<Late> planes;
  for (const Drilling& each : Drillings(Holes())) {
    SCOPED_TRACE(each.what);
    const Late hole = each.drill(Centres(sketch_, 2, 2));
    ASSERT_OK(hole.Result());
    EXPECT_NEAR(Volume(), each.volume(2), kTestTolerance);
    planes.push_back(Part()(L"WorkPlanes")(L"AddByPlaneAndOffset",
                                           plate_(L"GetFacesType1")(L"Item", 1), 0.0, false));
    ASSERT_OK(planes.back().Result());
    for (const auto& [expression, thickness] :
         {std::pair{L"25 mm", 2.5}, std::pair{L"20 mm", 2.0}, std::pair{L"15 mm", 1.5}}) {
      SCOPED_TRACE(testing::Message() << thickness);
      ASSERT_OK(thickness_.Put(L"Expression", expression));
      EXPECT_EQ(Health(sketch_), kUpToDateHealth);
      EXPECT_EQ(Health(hole), kUpToDateHealth);
      EXPECT_EQ(Bodies()(L"Count").Integer(), 1);
      for (const Late& plane : planes) {
        EXPECT_EQ(Health(plane), kUpToDateHealth);
        EXPECT_NEAR(plane(L"Plane")(L"RootPoint")(L"Z").Number(), thickness, kTestTolerance);
      }
      EXPECT_NEAR(Volume(), each.volume(thickness), kTestTolerance);
    }
    ASSERT_OK(part_->Undo());
    EXPECT_NEAR(Volume(), each.volume(2), kTestTolerance);
    ASSERT_OK(part_->Redo());
    EXPECT_NEAR(Volume(), each.volume(1.5), kTestTolerance);
    ASSERT_OK(thickness_.Put(L"Expression", L"20 mm"));
    ASSERT_OK(hole(L"ApplyThreeFlagOperation", false, false, false).Result());
  }
}

// The plate's thickness switched by a model state, with a boss on its top beside two holes: a
// body of its own, so that the measure is known.
TEST_F(DrilledPlateTest, HolesAndABossFollowAModelStateAndUndo) {
  const Late through = Holes()(L"AddThroughAllHole1", Centres(sketch_, 1, 1), L"10 mm",
                               LONG{kDefaultExtentDirection});
  const Late blind = Holes()(L"AddDistanceHole1", Centres(sketch_, 3, 1), L"10 mm", L"5 mm",
                             LONG{kDefaultExtentDirection}, LONG{kFlatDrillPoint});
  const Late bossSketch = SketchOnTop(plate_);
  bossSketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(1, 2.5), Point2(3, 3.5));
  const Late boss = Extrusions()(L"AddByDistance", bossSketch(L"Profiles")(L"AddRegionProfile"),
                                 1.0, kDefaultExtentDirection, kNewBodyOperation);
  ASSERT_OK(through.Result());
  ASSERT_OK(blind.Result());
  ASSERT_OK(boss.Result());
  const auto volume = [](double thickness) {
    return 16 * thickness - pi * 0.25 * (thickness + 0.5) + 2;
  };
  const auto expectPlate = [&](double thickness) {
    for (const Late& node : {sketch_, bossSketch, through, blind, boss}) {
      EXPECT_EQ(Health(node), kUpToDateHealth);
    }
    EXPECT_EQ(Bodies()(L"Count").Integer(), 2);
    EXPECT_NEAR(boss(L"RangeBox")(L"MinPoint")(L"Z").Number(), thickness, kTestTolerance);
    EXPECT_NEAR(Volume(), volume(thickness), kTestTolerance);
  };
  expectPlate(2);

  const Late states = Part()(L"ModelStates");
  const Late thick = states(L"Add", L"Thick");
  const Late table = states(L"ModelStateTable");
  ASSERT_OK(table(L"Columns")(L"Add", thickness_, LONG{0}).Result());
  ASSERT_OK(table(L"Rows")(L"Item", L"Thick")(L"Item", LONG{2}).Put(L"Value", L"30 mm"));
  ASSERT_OK(thick(L"Activate").Result());
  expectPlate(3);
  ASSERT_OK(thickness_.Put(L"Expression", L"35 mm"));
  expectPlate(3.5);
  ASSERT_OK(states(L"Item", L"Master")(L"Activate").Result());
  expectPlate(2);
  ASSERT_OK(part_->Undo());
  expectPlate(3.5);
  ASSERT_OK(part_->Undo());
  expectPlate(3);
  ASSERT_OK(part_->Undo());
  expectPlate(2);
}

// A hole at a work point in the middle of the top face's outer loop.
TEST_F(FacesUnderCutsTest, AHoleAtTheCentreOfTheTopFollowsTheThickness) {
  const Late thickness = UserParameter(L"T", L"10 mm");
  const Late plate = Box(0, 0, 4, 3, L"T");
  const Late top = plate(L"GetFacesType1")(L"Item", 1);
  const Late centre = Part()(L"WorkPoints")(L"AddByCentroid", top(L"EdgeLoops")(L"Item", 1));
  ASSERT_OK(centre.Result());
  const Late hole =
      Holes()(L"AddDistanceHole1",
              Holes()(L"CreatePointPlacement", centre, Part()(L"WorkAxes")(L"Item", 3)), L"4 mm",
              L"5 mm", LONG{kDefaultExtentDirection}, LONG{kFlatDrillPoint});
  ASSERT_OK(hole.Result());
  EXPECT_NEAR(Volume(), 12 - pi * 0.04 * 0.5, kTestTolerance);
  ASSERT_OK(thickness.Put(L"Expression", L"20 mm"));
  EXPECT_EQ(Health(hole), kUpToDateHealth);
  EXPECT_EQ(Bodies()(L"Count").Integer(), 1);
  EXPECT_NEAR(centre(L"Point")(L"Z").Number(), 2, kTestTolerance);
  EXPECT_NEAR(Volume(), 24 - pi * 0.04 * 0.5, kTestTolerance);
  ASSERT_OK(part_->Undo());
  EXPECT_NEAR(centre(L"Point")(L"Z").Number(), 1, kTestTolerance);
  EXPECT_NEAR(Volume(), 12 - pi * 0.04 * 0.5, kTestTolerance);
}

}  // namespace
