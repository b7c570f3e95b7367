#include <numbers>

#include "features/feature_test.h"
#include "idl/features/swept/path.h"
#include "idl/features/swept/sweep.h"

namespace {

constexpr double kPi = std::numbers::pi;

// A circle of radius 1 at (0, 8) on the XY plane, and a line of another sketch along the Z axis.
class SweepTest : public FeaturePartTest {
 protected:
  Late Sweeps() const { return features_(L"SweepFeatures"); }
  Late Sketch(LONG plane) const {
    return Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", plane));
  }
  Late AddSweep() const {
    return Sweeps()(L"Add", circleProfile_, Sweeps()(L"CreatePath", axisLine_),
                    LONG{kNewBodyOperation});
  }

  const Late circleSketch_ = Sketch(3);
  const Late circle_ = circleSketch_(L"SketchCircles")(L"AddByCenterRadius", Point2(0, 8), 1.0);
  const Late circleProfile_ = circleSketch_(L"Profiles")(L"AddRegionProfile");
  const Late lineSketch_ = Sketch(1);
  const Late axisLine_ = lineSketch_(L"SketchLines")(L"AddByTwoPoints", Point2(0, 0), Point2(0, 6));
};

TEST_F(SweepTest, StraightSweepNormalToItsProfileIsAPrism) {
  const Late path = Sweeps()(L"CreatePath", axisLine_);
  ASSERT_OK(path.Result());
  const Late sweep = Sweeps()(L"Add", circleProfile_, path, LONG{kNewBodyOperation});
  ASSERT_OK(sweep.Result());
  EXPECT_EQ(sweep(L"Type").Integer(), kSweepFeatureObject);
  EXPECT_EQ(sweep(L"SweepType").Integer(), kPathSweepType);
  EXPECT_EQ(sweep(L"Operation").Integer(), kNewBodyOperation);
  EXPECT_DOUBLE_EQ(sweep(L"TaperAngle")(L"Value").Number(), 0);
  EXPECT_TRUE(IsSameObject(sweep(L"Profile").Object(), circleProfile_.Object()));
  EXPECT_FALSE(sweep(L"IsSolidSweep").Flag());
  EXPECT_EQ(Sweeps()(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(Sweeps()(L"Item", 1).Object(), sweep.Object()));
  EXPECT_NEAR(Mass()(L"Volume").Number(), 6 * kPi, 1e-9);

  // The sweep's path runs over the curves it follows, which its sketch now lends it.
  const Late followed = sweep(L"Path");
  EXPECT_EQ(followed(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(followed(L"Item", 1)(L"SketchEntity").Object(), axisLine_.Object()));
  EXPECT_FALSE(followed(L"Closed").Flag());
  EXPECT_EQ(followed(L"Wires")(L"Count").Integer(), 1);
}

TEST_F(SweepTest, PathOfAUsedSketchServesOnlyWhileItIsShared) {
  const Late sweep = AddSweep();
  ASSERT_OK(sweep.Result());
  EXPECT_HR(sweep.Put(L"Path", sweep(L"Path")), E_FAIL);
  ASSERT_OK(lineSketch_.Put(L"Shared", true));
  EXPECT_OK(sweep.Put(L"Path", sweep(L"Path")));
  EXPECT_NEAR(Mass()(L"Volume").Number(), 6 * kPi, 1e-9);
}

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
  ASSERT_OK(
      sweep(L"SetProfileOrientation", LONG{kNormalToPathSweepOrientation}, L"2 deg").Result());
  EXPECT_NEAR(definition(L"TaperAngle")(L"Value").Number(), 2 * kPi / 180, 1e-12);
  // A tapered sweep is no prism.
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);
  part_->Undo();
  EXPECT_NEAR(Mass()(L"Volume").Number(), 6 * kPi, 1e-9);
}

TEST_F(SweepTest, AGuideRailChangesItsKindAndItsDefinition) {
  const Late sweep = AddSweep();
  const Late first = sweep(L"Definition");
  const Late rail = Sketch(1)(L"SketchLines")(L"AddByTwoPoints", Point2(3, 0), Point2(3, 6));
  ASSERT_OK(sweep(L"SetGuideRail", Sweeps()(L"CreatePath", rail), LONG{kNoSweepScaling}).Result());
  EXPECT_EQ(sweep(L"SweepType").Integer(), kPathAndGuideRailSweepType);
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

TEST_F(SweepTest, DeletingTheSweepAndUndoing) {
  const Late sweep = AddSweep();
  ASSERT_OK(sweep(L"ApplyThreeFlagOperation").Result());
  EXPECT_EQ(Sweeps()(L"Count").Integer(), 0);
  EXPECT_HR(sweep(L"SweepType").Result(), E_FAIL);
  part_->Undo();
  EXPECT_TRUE(IsSameObject(Sweeps()(L"Item", 1).Object(), sweep.Object()));
  EXPECT_EQ(sweep(L"SweepType").Integer(), kPathSweepType);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 6 * kPi, 1e-9);
}

TEST_F(SweepTest, ArgumentsAreRead) {
  const Late path = Sweeps()(L"CreatePath", axisLine_);
  EXPECT_HR(Sweeps()(L"Add", path, path, LONG{kNewBodyOperation}).Result(), E_FAIL);
  EXPECT_HR(Sweeps()(L"Add", circleProfile_, circleProfile_, LONG{kNewBodyOperation}).Result(),
            DISP_E_TYPEMISMATCH);
  EXPECT_HR(Sweeps()(L"Add", circleProfile_, path, LONG{0x1234}).Result(), E_INVALIDARG);
  EXPECT_EQ(Sweeps()(L"Count").Integer(), 0);
  EXPECT_HR(Sweeps()(L"GetPathCurvesAtPoint", path, Point2(0, 0)).Result(), E_NOTIMPL);
}

}  // namespace
