#include <functional>
#include <numbers>

#include "assembly/feature_blocks.h"
#include "idl/common.h"
#include "idl/features/assembly/features.h"
#include "idl/features/extents.h"
#include "idl/features/patterns/pattern_codes.h"
#include "idl/features/sketched/extrude.h"

namespace {

// The two blocks, and a sketch on the assembly's XY plane that holds a circle of radius 0.5 at
// (1, 2) and a square from (2.5, 0.5) to (3.5, 1.5).
class AssemblyFeatureHealthTest : public AssemblyBlocksTest {
 protected:
  Late Bore(const Late& profile) const {
    return Features()(L"ExtrudeFeatures")(L"AddThroughAll", profile, LONG{kDefaultExtentDirection},
                                          LONG{kCutOperation});
  }
  Late Profile(const Late& sketch) const { return sketch(L"Profiles")(L"AddRegionProfile"); }
  LONG Health(const Late& feature) const { return feature(L"HealthStatus").Integer(); }

  // The feature is sick after the edit, well again after its undo, and sick after its redo.
  void ExpectSickAfter(const Late& feature, const std::function<HRESULT()>& edit) const {
    ASSERT_OK(feature.Result());
    EXPECT_EQ(Health(feature), kUpToDateHealth);
    ASSERT_OK(edit());
    EXPECT_EQ(Health(feature), kSickHealth);
    ASSERT_OK(Assembly()(L"Undo").Result());
    EXPECT_EQ(Health(feature), kUpToDateHealth);
    ASSERT_OK(Assembly()(L"Redo").Result());
    EXPECT_EQ(Health(feature), kSickHealth);
    ASSERT_OK(Assembly()(L"Undo").Result());
  }

  const Late circleSketch_ = Sketch(3);
  const Late circle_ = circleSketch_(L"SketchCircles")(L"AddByCenterRadius", Point(1.0, 2.0), 0.5);
  const Late squareSketch_ = Sketch(3);
  const Late square_ =
      squareSketch_(L"SketchLines")(L"AddAsTwoPointRectangle", Point(2.5, 0.5), Point(3.5, 1.5));
};

// A cut, or a pattern, that loses what it stands on is sick as it is in a part: the wrapper
// answers for the primitive that it owns.
TEST_F(AssemblyFeatureHealthTest, WhatLosesItsInputsIsSickAsInAPart) {
  const Late bore = Bore(Profile(circleSketch_));
  ASSERT_OK(bore.Result());
  EXPECT_NEAR(Volume(), 64 - std::numbers::pi, 1e-6);
  ExpectSickAfter(bore, [&] {
    const HRESULT deleted = circleSketch_(L"Delete").Result();
    EXPECT_TRUE(FAILED(VolumeResult()));
    return deleted;
  });
  EXPECT_NEAR(Volume(), 64 - std::numbers::pi, 1e-6);

  const Late parents = Late(host_)(L"NewCollection");
  ASSERT_OK(parents(L"Add", bore).Result());
  const Late pattern = Features()(L"CircularPatternFeatures")(
      L"Add", parents, Assembly()(L"WorkAxes")(L"Item", 3), true, LONG{4}, L"360 deg", true,
      LONG{kIdenticalPatternCreation});
  ExpectSickAfter(pattern,
                  [&] { return bore(L"ApplyThreeFlagOperation", false, false, false).Result(); });

  const Late square = Bore(Profile(squareSketch_));
  ExpectSickAfter(square, [&] { return square_(L"Item", 1)(L"Delete").Result(); });
  ExpectSickAfter(square, [&] { return squareSketch_(L"Delete").Result(); });
}

}  // namespace
