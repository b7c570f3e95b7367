/*
 * Checks what part features report once an edit leaves them nothing to build, and what faces,
 * range box and volume answer meanwhile. The fixture builds parameters, sketch, profile and axis
 * ahead of the test body, and its helpers pass the parameters by name, so a later edit reaches a
 * feature already made. LossTest runs a table of edits through one cycle of whole, lost, undone
 * and redone; the other tests compare typed values with parameter edits and follow a pattern and a
 * joined boss. Undo steps are counted exactly, so an extra edit before an undo would break them.
 */
#include <numbers>

#include "features/feature_test.h"
#include "idl/common.h"
#include "idl/features/patterns/pattern_codes.h"
#include "idl/features/sketched/extrude.h"
#include "idl/features/sketched/revolve.h"

namespace {

using std::numbers::pi;

// A part whose sketch on the XY plane closes a 2 by 2 square from (1, 0), with its profile, and
// holds a line along the Y axis beside it; the parameters Depth of 2 cm and Turn of 90 deg.
class FeatureHealthTest : public FeaturePartTest {
 protected:
  Late Parameter(const wchar_t* name) const {
    return Part()(L"Parameters")(L"UserParameters")(L"Item", name);
  }
  Late Extrusion() const {
    // The name Depth, not a number, ties the extrusion to the parameter, which is how NoDepth and
    // DepthBelowZero reach it afterwards.
    return Extrusions()(L"AddByDistance", profile_, L"Depth", kDefaultExtentDirection,
                        kNewBodyOperation);
  }
  // A quarter turn about the line: 4π.
  Late Revolution() const {
    // The profile's area of 4 has its centroid 2 from the axis, so turning it by pi / 2 gives 4 *
    // 2 * pi / 2.
    return features_(L"RevolveFeatures")(L"AddByAngle", profile_, axis_, L"Turn",
                                         kDefaultExtentDirection, kNewBodyOperation);
  }
  LONG Health(const Late& feature) const { return feature(L"HealthStatus").Integer(); }

 public:
  // The edits that leave nothing to make.
  HRESULT LoseALine() const { return square_(L"Item", 1)(L"Delete").Result(); }
  HRESULT NoDepth() const { return Parameter(L"Depth").Put(L"Expression", L"0 cm"); }
  HRESULT DepthBelowZero() const { return Parameter(L"Depth").Put(L"Expression", L"-2 cm"); }
  HRESULT NoTurn() const { return Parameter(L"Turn").Put(L"Expression", L"0 deg"); }
  HRESULT AxisIntoTheProfile() const {
    // The axis then runs from (2, 0) to (0, 3) and leaves the square at (1, 1.5), so the profile
    // lies on both sides of it.
    return axis_(L"StartSketchPoint")(L"MoveTo", Point2(2, 0)).Result();
  }

 protected:
  // Members are initialised in the order they are declared and later ones use earlier ones, so
  // this order must be kept.
  const Late depth_ =
      Part()(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Depth", L"2 cm", L"mm");
  const Late turn_ =
      Part()(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Turn", L"90 deg", L"deg");
  const Late sketch_ = Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", L"XY Plane"));
  const Late square_ =
      sketch_(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(1, 0), Point2(3, 2));
  // Taken while the sketch holds nothing but the square; the axis line is drawn afterwards.
  const Late profile_ = sketch_(L"Profiles")(L"AddRegionProfile");
  const Late axis_ = sketch_(L"SketchLines")(L"AddByTwoPoints", Point2(0, 0), Point2(0, 3));
};

struct Loss {
  const char* name;
  bool revolved;
  // Has to change something the chosen feature depends on: NoTurn would leave an extrusion whole,
  // and NoDepth a revolution.
  HRESULT (FeatureHealthTest::*edit)() const;
};

class LossTest : public FeatureHealthTest, public testing::WithParamInterface<Loss> {};

// What cannot be made is sick, keeps no faces and leaves no volume, until undo brings it back,
// and redo the loss.
TEST_P(LossTest, WhatCannotBeMadeIsSickAndHasNothingToMeasure) {
  const Loss& loss = GetParam();
  const Late feature = loss.revolved ? Revolution() : Extrusion();
  ASSERT_OK(feature.Result());
  // The block is 2 * 2 * 2 = 8.
  const double volume = loss.revolved ? 4 * pi : 8;
  const auto expectWhole = [&] {
    EXPECT_EQ(Health(feature), kUpToDateHealth);
    // Six holds for both shapes: the square's four sides each make a face, and two more close the
    // ends. The revolution keeps its inner face because the square starts at 1 from the axis.
    EXPECT_EQ(feature(L"Faces")(L"Count").Integer(), 6);
    EXPECT_NEAR(Mass()(L"Volume").Number(), volume, kTestTolerance);
  };
  const auto expectLost = [&] {
    EXPECT_EQ(Health(feature), kSickHealth);
    // Asking for the faces fails outright, which differs from a healthy feature that answers with
    // a count of 0.
    EXPECT_TRUE(FAILED(feature(L"Faces").Result()));
    EXPECT_TRUE(FAILED(feature(L"RangeBox").Result()));
    EXPECT_TRUE(FAILED(Mass()(L"Volume").Result()));
  };
  expectWhole();

  // The parentheses are needed because a call binds tighter than ->*.
  ASSERT_OK((this->*loss.edit)());
  expectLost();
  // A single undo must restore everything, so an edit added to the table has to be one undo step.
  ASSERT_OK(Part()(L"Undo").Result());
  expectWhole();
  ASSERT_OK(Part()(L"Redo").Result());
  expectLost();
}

// The last argument turns the row's name into the test's suffix, so names must be unique and hold
// only characters that GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(
    Features, LossTest,
    testing::Values(Loss{"ExtrusionLosesALine", false, &FeatureHealthTest::LoseALine},
                    Loss{"ExtrusionOfNoDepth", false, &FeatureHealthTest::NoDepth},
                    Loss{"ExtrusionBelowZero", false, &FeatureHealthTest::DepthBelowZero},
                    Loss{"RevolutionLosesALine", true, &FeatureHealthTest::LoseALine},
                    Loss{"RevolutionOfNoAngle", true, &FeatureHealthTest::NoTurn},
                    Loss{"RevolutionAboutItsProfile", true,
                         &FeatureHealthTest::AxisIntoTheProfile}),
    [](const testing::TestParamInfo<Loss>& info) { return info.param.name; });

// What the feature refuses when it is typed in, a parameter leaves sick; what this modeler only
// does not shape stays healthy, unmeasured.
TEST_F(FeatureHealthTest, AValueEitherRoadGetsOneAnswer) {
  const Late extrusion = Extrusion();
  ASSERT_OK(extrusion.Result());
  for (const wchar_t* depth : {L"0 cm", L"-2 cm"}) {
    EXPECT_TRUE(
        FAILED(extrusion(L"Definition")(L"UseDistance", depth, kDefaultExtentDirection).Result()))
        << depth;
    // A refused call must leave the earlier extent in force, so the block still measures 8.
    EXPECT_EQ(Health(extrusion), kUpToDateHealth);
    EXPECT_NEAR(Mass()(L"Volume").Number(), 8, kTestTolerance);
  }

  const Late edges = Late(host_.p)(L"NewEdgeCollection", LONG{kPlainEdgeCollection});
  ASSERT_OK(edges(L"Add", extrusion(L"SurfaceBody")(L"Edges")(L"Item", 1)).Result());
  const Late fillets = features_(L"FilletFeatures");
  for (const wchar_t* radius : {L"0 mm", L"-2 mm"}) {
    const Late typed = fillets(L"CreateDefinition");
    // The result is not checked here; the refusal is expected from AddFromDefinition below.
    typed(L"AppendConstantEdgeSet", edges, radius);
    EXPECT_TRUE(
        FAILED(fillets(L"AddFromDefinition", typed, false, false, false, false, false).Result()))
        << radius;
  }
  EXPECT_EQ(fillets(L"Count").Integer(), 0);
  const Late definition = fillets(L"CreateDefinition");
  const Late set = definition(L"AppendConstantEdgeSet", edges, L"2 mm");
  const Late fillet = fillets(L"AddFromDefinition", definition, false, false, false, false, false);
  ASSERT_OK(fillet.Result());
  EXPECT_EQ(Health(fillet), kUpToDateHealth);
  EXPECT_TRUE(FAILED(Mass()(L"Volume").Result()));
  const Late radius = fillet(L"Definition")(L"GetEdgeSet", 1)(L"GetRadius");
  for (const wchar_t* value : {L"0 mm", L"-2 mm"}) {
    // The parameter accepts the value and the edit succeeds; only the fillet's health shows the
    // trouble.
    ASSERT_OK(radius.Put(L"Expression", value));
    EXPECT_EQ(Health(fillet), kSickHealth) << value;
    // Returns to 2 mm, so that the next value also starts from a healthy fillet.
    ASSERT_OK(Part()(L"Undo").Result());
    EXPECT_EQ(Health(fillet), kUpToDateHealth);
  }
}

// A pattern whose features are all deleted patterns nothing, and is sick as in an assembly.
TEST_F(FeatureHealthTest, APatternOfWhatIsDeletedIsSick) {
  ASSERT_OK(Extrusion().Result());
  const Late sketch = Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", L"XY Plane"));
  // The circle spans 1.75 to 2.25 in X and 0.75 to 1.25 in Y, well inside the block.
  sketch(L"SketchCircles")(L"AddByCenterRadius", Point2(2, 1), 0.25);
  const Late cut = Extrusions()(L"AddByDistance", sketch(L"Profiles")(L"AddRegionProfile"), 1.0,
                                kDefaultExtentDirection, kCutOperation);
  ASSERT_OK(cut.Result());
  const Late pattern = features_(L"CircularPatternFeatures")(
      L"Add", Collection({cut}), Part()(L"WorkAxes")(L"Item", 3), true, LONG{4}, L"360 deg", true,
      LONG{kIdenticalPatternCreation});
  ASSERT_OK(pattern.Result());
  EXPECT_EQ(Health(pattern), kUpToDateHealth);

  // This call deletes the cut, the pattern's only source, while the pattern itself stays and can
  // still be asked for its health.
  ASSERT_OK(cut(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_EQ(Health(pattern), kSickHealth);
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_EQ(Health(pattern), kUpToDateHealth);
  ASSERT_OK(Part()(L"Redo").Result());
  EXPECT_EQ(Health(pattern), kSickHealth);
}

// A boss joined apart from the block adds its volume, and lists the faces of its own that a join
// has: none. Sick, it has no volume, and its faces are not known.
TEST_F(FeatureHealthTest, ASickBossListsNoFaces) {
  // The block takes a plain 2.0 instead of Depth, so that NoDepth below harms the boss alone.
  ASSERT_OK(
      Extrusions()(L"AddByDistance", profile_, 2.0, kDefaultExtentDirection, kNewBodyOperation)
          .Result());
  const Late sketch = Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", L"XY Plane"));
  // The circle's nearest point to the block is at X = 4.5, while the block ends at 3, so the two
  // never touch.
  sketch(L"SketchCircles")(L"AddByCenterRadius", Point2(5, 1), 0.5);
  const Late boss = Extrusions()(L"AddByDistance", sketch(L"Profiles")(L"AddRegionProfile"),
                                 L"Depth", kDefaultExtentDirection, kJoinOperation);
  ASSERT_OK(boss.Result());
  EXPECT_EQ(boss(L"Faces")(L"Count").Integer(), 0);
  // The boss adds pi * 0.5 * 0.5 * 2 = pi / 2.
  EXPECT_NEAR(Mass()(L"Volume").Number(), 8 + pi / 2, kTestTolerance);

  ASSERT_OK(NoDepth());
  EXPECT_EQ(Health(boss), kSickHealth);
  EXPECT_TRUE(FAILED(boss(L"Faces").Result()));
  // One sick feature takes away the measure of the whole part, although the block's own inputs are
  // unchanged.
  EXPECT_TRUE(FAILED(Mass()(L"Volume").Result()));
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_EQ(boss(L"Faces")(L"Count").Integer(), 0);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 8 + pi / 2, kTestTolerance);
}

}  // namespace
