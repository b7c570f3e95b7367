#include <utility>

#include "features/feature_test.h"
#include "idl/features/swept/path.h"
#include "support/refusals.h"

namespace {

// The part of FeatureTest, whose rectangle's lines meet end to end, and a sketch of loose lines.
class PathTest : public FeatureTest {
 protected:
  Late CreatePath(const Late& curve) const { return features_(L"CreatePath", curve); }
  Late Line(LONG index) const { return sketch_(L"SketchLines")(L"Item", index); }
  Late AddLooseLine(double x0, double y0, double x1, double y1) const {
    return loose_(L"SketchLines")(L"AddByTwoPoints", Point2(x0, y0), Point2(x1, y1));
  }

  Late Collection(std::initializer_list<Late> items) const {
    const Late collection = Late(host_.p)(L"NewCollection");
    for (const Late& item : items) {
      EXPECT_OK(collection(L"Add", item).Result());
    }
    return collection;
  }

  const Late loose_ = Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", 1));
};

TEST_F(PathTest, LoneLineIsFollowedForwards) {
  const Late line = AddLooseLine(0, 0, 0, 6);
  const Late path = CreatePath(line);
  ASSERT_OK(path.Result());
  EXPECT_EQ(path(L"Type").Integer(), kPathObject);
  EXPECT_EQ(path(L"Count").Integer(), 1);
  EXPECT_FALSE(path(L"Closed").Flag());

  const Late entity = path(L"Item", 1);
  EXPECT_EQ(entity(L"Type").Integer(), kPathEntityObject);
  EXPECT_EQ(entity(L"CurveType").Integer(), kLineSegmentCurve);
  EXPECT_FALSE(entity(L"Reversed").Flag());
  EXPECT_TRUE(IsSameObject(entity(L"SketchEntity").Object(), line.Object()));
  EXPECT_TRUE(IsSameObject(entity(L"Parent").Object(), path.Object()));
  EXPECT_TRUE(IsSameObject(path(L"Item", 1).Object(), entity.Object()));
  EXPECT_HR(path(L"Item", 2).Result(), E_INVALIDARG);
  EXPECT_HR(path(L"Item", 0).Result(), E_INVALIDARG);
  EXPECT_EQ(path(L"Wires")(L"Count").Integer(), 1);
  // A path lives in memory, where no companion is kept.
  ExpectRefusals({{"its companion", [&] { return path(L"CompanionObject"); }, E_INVALIDARG,
                   L"Path.CompanionObject failed: it has no companion object"}});
}

TEST_F(PathTest, CurvesThatMeetEndToEndAreChainedUpToWhereThreeMeet) {
  const Late rectangle = CreatePath(Line(2));
  EXPECT_EQ(rectangle(L"Count").Integer(), 4);
  EXPECT_TRUE(rectangle(L"Closed").Flag());
  EXPECT_TRUE(IsSameObject(rectangle(L"Item", 1)(L"SketchEntity").Object(), Line(2).Object()));
  // Its wire is the rectangle's outline, 4 by 2.
  const Late wire = rectangle(L"Wires")(L"Item", 1);
  EXPECT_TRUE(wire(L"Closed").Flag());
  EXPECT_NEAR(wire(L"Length").Number(), 12, 1e-9);

  // A run of two, then a fork: the chain stops at the fork, follows the given line forwards and
  // turns the next one to go on from it.
  const Late first = AddLooseLine(0, 0, 1, 0);
  const Late second = AddLooseLine(2, 0, 1, 0);
  ASSERT_OK(AddLooseLine(2, 0, 3, 1).Result());
  ASSERT_OK(AddLooseLine(2, 0, 3, -1).Result());
  const Late run = CreatePath(second);
  ASSERT_EQ(run(L"Count").Integer(), 2);
  EXPECT_TRUE(IsSameObject(run(L"Item", 1)(L"SketchEntity").Object(), second.Object()));
  EXPECT_FALSE(run(L"Item", 1)(L"Reversed").Flag());
  EXPECT_TRUE(IsSameObject(run(L"Item", 2)(L"SketchEntity").Object(), first.Object()));
  EXPECT_TRUE(run(L"Item", 2)(L"Reversed").Flag());
  EXPECT_FALSE(run(L"Closed").Flag());
}

TEST_F(PathTest, EntitiesMakeOneStepEachAndMustNotCross) {
  const Late a = AddLooseLine(0, 0, 2, 0);
  const Late b = AddLooseLine(2, 2, 2, 0);
  const Late path = features_(L"CreatePathFromEntities", Collection({a, b}));
  ASSERT_OK(path.Result());
  EXPECT_EQ(path(L"Count").Integer(), 2);
  EXPECT_TRUE(path(L"Item", 2)(L"Reversed").Flag());

  // A figure of eight crosses itself.
  const Late c = AddLooseLine(2, 2, 0, -2);
  const Late d = AddLooseLine(0, -2, 0, 0);
  EXPECT_HR(features_(L"CreatePathFromEntities", Collection({a, b, c, d})).Result(), E_INVALIDARG);
  EXPECT_HR(features_(L"CreatePathFromEntities", Collection({a, a})).Result(), E_INVALIDARG);
  EXPECT_HR(features_(L"CreatePathFromEntities", Collection({})).Result(), E_INVALIDARG);
  EXPECT_HR(features_(L"CreatePathFromEntities", Collection({profile_})).Result(), E_INVALIDARG);
  EXPECT_HR(CreatePath(profile_).Result(), E_FAIL);
}

TEST_F(PathTest, CurvesOfSeparateSketchesCrossWhereverTheyMeet) {
  // Each line crosses the other at the origin, a third of the way along, between any of the
  // points at equal steps along it.
  const Late flat = Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", 3));
  const Late across = flat(L"SketchLines")(L"AddByTwoPoints", Point2(-1, 0), Point2(2, 0));
  const Late upright = AddLooseLine(0, -1, 0, 2);
  EXPECT_HR(features_(L"CreatePathFromEntities", Collection({across, upright})).Result(),
            E_INVALIDARG);
  const Late apart = AddLooseLine(1, -1, 1, 2);
  EXPECT_OK(features_(L"CreatePathFromEntities", Collection({across, apart})).Result());
}

TEST_F(PathTest, ClosedCurveIsAPathOfItsOwn) {
  const Late circle = loose_(L"SketchCircles")(L"AddByCenterRadius", Point2(1, 0), 1);
  for (const auto& [x, y] : {std::pair{2.0, 0.0}, {0.0, 0.0}, {1.0, 1.0}, {1.0, -1.0}}) {
    ASSERT_OK(AddLooseLine(x, y, x + 0.5, y + 3).Result());
  }
  const Late path = CreatePath(circle);
  ASSERT_OK(path.Result());
  EXPECT_EQ(path(L"Count").Integer(), 1);
  EXPECT_TRUE(path(L"Closed").Flag());
}

TEST_F(PathTest, CurveOfAUsedSketchServesOnlyWhileItIsShared) {
  ASSERT_OK(AddExtrusion().Result());
  EXPECT_HR(CreatePath(Line(1)).Result(), E_INVALIDARG);
  ASSERT_OK(sketch_.Put(L"Shared", true));
  EXPECT_OK(CreatePath(Line(1)).Result());
}

TEST_F(PathTest, EntityFailsOnceItsCurveIsGone) {
  const Late line = AddLooseLine(0, 0, 0, 6);
  const Late path = CreatePath(line);
  const Late entity = path(L"Item", 1);
  ASSERT_OK(line(L"Delete").Result());
  EXPECT_HR(entity(L"CurveType").Result(), E_FAIL);
  EXPECT_HR(entity(L"SketchEntity").Result(), E_FAIL);
  EXPECT_EQ(path(L"Count").Integer(), 0);
  part_->Undo();
  EXPECT_EQ(entity(L"CurveType").Integer(), kLineSegmentCurve);
  EXPECT_EQ(path(L"Count").Integer(), 1);
}

// Paths over the curves of a 3D sketch chain them where they share end points, as profiles do.
TEST_F(PathTest, CurvesOfA3DSketchChainOverTheirSharedPoints) {
  const Late sketch = Part()(L"Sketches3D")(L"Add");
  const Late lines = sketch(L"SketchLines3D");
  const auto at = [&](double x, double y, double z) { return Late(host_.p)(L"Point", x, y, z); };
  const Late first = lines(L"AddByTwoPoints", at(0, 0, 0), at(3, 4, 0));
  const Late second = lines(L"AddByTwoPoints", first(L"EndSketchPoint"), at(3, 4, 12));
  const Late third = lines(L"AddByTwoPoints", second(L"EndSketchPoint"), at(0, 0, 12));
  for (const Late* made : {&first, &second, &third}) {
    ASSERT_OK(made->Result());
  }

  // The chain runs the way of the curve that it was made from.
  const Late path = CreatePath(second);
  ASSERT_OK(path.Result());
  EXPECT_EQ(path(L"Count").Integer(), 3);
  EXPECT_FALSE(path(L"Closed").Flag());
  const Late start = path(L"Item", 1);
  EXPECT_EQ(start(L"CurveType").Integer(), kLineSegmentCurve);
  EXPECT_FALSE(start(L"Reversed").Flag());
  EXPECT_TRUE(IsSameObject(start(L"SketchEntity").Object(), first.Object()));
  EXPECT_TRUE(IsSameObject(path(L"Item", 3)(L"SketchEntity").Object(), third.Object()));
  EXPECT_EQ(path(L"Wires")(L"Count").Integer(), 1);

  const Late reversed = features_(L"CreatePathFromEntities", Collection({third, second}));
  ASSERT_OK(reversed.Result());
  EXPECT_EQ(reversed(L"Count").Integer(), 2);
  // The first runs towards the second, and each runs on from the one before: both backwards.
  EXPECT_TRUE(reversed(L"Item", 1)(L"Reversed").Flag());
  EXPECT_TRUE(reversed(L"Item", 2)(L"Reversed").Flag());
  EXPECT_HR(
      features_(L"CreatePathFromEntities", Collection({first, AddLooseLine(0, 0, 0, 6)})).Result(),
      E_INVALIDARG);

  // A sweep along such a path keeps it over the same curves, and shapes nothing.
  const Late sweep = features_(L"SweepFeatures")(L"Add", profile_, path, LONG{kJoinOperation});
  ASSERT_OK(sweep.Result());
  const Late followed = sweep(L"Path");
  ASSERT_OK(followed.Result());
  EXPECT_EQ(followed(L"Count").Integer(), 3);
  EXPECT_TRUE(IsSameObject(followed(L"Item", 1)(L"SketchEntity").Object(), first.Object()));
  EXPECT_TRUE(IsSameObject(followed(L"Item", 3)(L"SketchEntity").Object(), third.Object()));
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);
  // Its definition's path is the same chain; one of a plane's sketch takes its place.
  EXPECT_EQ(sweep(L"SweepDefinition")(L"Path")(L"Count").Integer(), 3);
  const Late upright = Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", 1));
  const Late flat =
      CreatePath(upright(L"SketchLines")(L"AddByTwoPoints", Point2(0, 0), Point2(0, 6)));
  ASSERT_OK(flat.Result());
  ASSERT_OK(sweep.Put(L"Path", flat));
  EXPECT_EQ(sweep(L"Path")(L"Count").Integer(), flat(L"Count").Integer());
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(sweep(L"Path")(L"Count").Integer(), 3);

  ASSERT_OK(second(L"Delete").Result());
  EXPECT_EQ(path(L"Count").Integer(), 2);
}

}  // namespace
