#include "modelquery/hole_cut.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "geomlib/angle.h"
#include "geomlib/circ_arc.h"
#include "modelquery/primitives.h"
#include "support/points.h"
#include "support/same_shape.h"

namespace {

// A hole of diameter 1 drilled down from the top of a 4 x 4 x 2 block, at (1, 1) and (3, 1).
MIxHole TwoThrough() {
  MIxHole hole;
  hole.feature = 7;
  hole.centers = {{1, 1, 2}, {3, 1, 2}};
  hole.radius = 0.5;
  hole.end = MIxHoleEnd::kThroughAll;
  return hole;
}

MIxHoleCut Drill(const std::vector<MIxHole>& holes) {
  return MIxCutHoles(MIxMakeBlock({4, 4, 2}).value(), holes);
}

double Volume(const MIxHoleCut& cut) {
  return cut.shape.value().VolumeMoments().value().total;
}

// A cut that is given the shape of an earlier one to build in makes the shape it makes without.
TEST(HoleCutTest, AShapeBuiltInTheRoomOfAnotherIsTheSame) {
  MIxHoleCut earlier = Drill({TwoThrough()});
  MIxHole other = TwoThrough();
  other.centers = {{2, 3, 2}};
  const std::vector<MIxHole> holes = {other};
  const MIxHoleCut fresh = Drill(holes);
  const MIxHoleCut reused =
      MIxCutHoles(MIxMakeBlock({4, 4, 2}).value(), holes, std::move(earlier.shape.value()));
  ASSERT_TRUE(fresh.shape && reused.shape);
  ASSERT_EQ(reused.shape->Size(), fresh.shape->Size());
  for (MIxShape::Index index = 0; index < fresh.shape->Size(); ++index) {
    const MIxElement& made = (*reused.shape)[index];
    const MIxElement& expected = (*fresh.shape)[index];
    EXPECT_EQ(made.kind, expected.kind);
    EXPECT_EQ(made.name, expected.name);
    EXPECT_EQ(made.parts, expected.parts);
    EXPECT_EQ(made.area, expected.area);
  }
  EXPECT_EQ(Volume(reused), Volume(fresh));
  EXPECT_EQ(reused.shape->FeatureIdStack(), fresh.shape->FeatureIdStack());
  EXPECT_EQ(reused.shape->Match(MIxKind::kFace, (*fresh.shape)[1].name),
            fresh.shape->Match(MIxKind::kFace, (*fresh.shape)[1].name));
}

TEST(HoleCutTest, TheBodyLosesEachHoleExactly) {
  const double point = 118 * kPi / 180;
  const double cone = 0.5 / std::tan(point / 2);
  MIxHole bored = TwoThrough();
  bored.mouth = MIxHoleMouth::kBore;
  bored.mouthRadius = 0.8;
  bored.mouthDepth = 0.5;
  MIxHole pointed = bored;
  pointed.end = MIxHoleEnd::kDistance;
  pointed.depth = 1.5;
  pointed.pointAngle = point;
  MIxHole sunk = TwoThrough();
  sunk.mouth = MIxHoleMouth::kSink;
  sunk.mouthRadius = 0.75;
  sunk.mouthAngle = kHalfPi;  // A quarter deep.
  MIxHole toPlane = TwoThrough();
  toPlane.end = MIxHoleEnd::kToPlane;
  toPlane.toPlane = ZmGePlane({0, 0, 0.5}, {0, 0, -1});
  const double bore = kPi * 0.64 * 0.5;
  const struct {
    const char* name;
    MIxHole hole;
    double volume, depth;
  } cases[] = {
      {"through", TwoThrough(), 32 - kPi, 2},
      {"counterbore", bored, 32 - 2 * (bore + kPi * 0.25 * 1.5), 2},
      {"drill point", pointed, 32 - 2 * (bore + kPi * 0.25 * (1 + cone / 3)), 1.5},
      {"countersink", sunk, 32 - 2 * (kPi * 0.25 * (0.5625 + 0.375 + 0.25) / 3 + kPi * 0.25 * 1.75),
       2},
      {"to a plane", toPlane, 32 - 2 * kPi * 0.25 * 1.5, 1.5},
  };
  for (const auto& [name, hole, volume, depth] : cases) {
    SCOPED_TRACE(name);
    const MIxHoleCut cut = Drill({hole});
    ASSERT_TRUE(cut.shape);
    EXPECT_NEAR(Volume(cut), volume, kTestTolerance);
    EXPECT_THAT(cut.depths,
                testing::ElementsAre(testing::Optional(testing::DoubleNear(depth, 1e-12))));
  }
  // Both holes lie on y = 1: the centre moves away from them.
  const MIxHoleCut through = Drill({TwoThrough()});
  EXPECT_NEAR(through.shape->Area().value(), 64 + 3 * kPi, kTestTolerance);
  const ZmGePoint3d center = through.shape->VolumeMoments()->Center();
  EXPECT_THAT(center, IsPoint(2, (32 * 2 - kPi * 1) / (32 - kPi), 1));
  EXPECT_NEAR(center.y, 2.108862, 1e-6);
  // About Z: the block's less each wall's, moved out to its centre.
  const MIxMoments& moments = *through.shape->VolumeMoments();
  EXPECT_NEAR(moments.second[0].x + moments.second[1].y, 2 * 2 * 64. / 3 * 4 - 6.125 * kPi,
              kTestTolerance);
}

TEST(HoleCutTest, TheHoleHasNamedFacesOnWhichItsEntryAndExitFacesCount) {
  MIxHole hole = TwoThrough();
  hole.mouth = MIxHoleMouth::kBore;
  hole.mouthRadius = 0.8;
  hole.mouthDepth = 0.5;
  const MIxShape shape = Drill({hole}).shape.value();
  std::map<NMxRole, int> faces;
  for (const MIxShape::Index face : shape.Related(MIxShape::kBodyIndex, MIxKind::kFace)) {
    if (shape[face].name.feature == 7) {
      ++faces[shape[face].name.role];
    }
  }
  // Per centre: the bore's floor, and two walls: the bore's and that of full diameter.
  EXPECT_THAT(faces, testing::ElementsAre(testing::Pair(NMxRole::kStart, 2),
                                          testing::Pair(NMxRole::kSide, 4)));
  EXPECT_EQ(shape.Match(MIxKind::kFace, {7, NMxRole::kSide, 2 * 16 + 2}).size(), 1);
  // The top and the bottom each have a loop per centre more than the block's.
  std::vector<std::size_t> loops;
  for (const MIxShape::Index face : shape.Related(MIxShape::kBodyIndex, MIxKind::kFace)) {
    loops.push_back(shape.Related(face, MIxKind::kLoop).size());
  }
  EXPECT_THAT(loops, testing::IsSupersetOf({3u, 3u}));
}

// What a feature's names find is what a walk of every face of the body finds, in its order, and
// each kind apart: the faces and edges of two holes and of the block.
TEST(HoleCutTest, TheElementsMadeByAFeatureAreFoundByItsId) {
  MIxHole bored = TwoThrough();
  bored.mouth = MIxHoleMouth::kBore;
  bored.mouthRadius = 0.8;
  bored.mouthDepth = 0.5;
  MIxHole other = TwoThrough();
  other.feature = 9;
  other.centers = {{2, 3, 2}};
  const MIxShape shape = Drill({bored, other}).shape.value();
  const std::uint32_t block =
      shape[shape.Related(MIxShape::kBodyIndex, MIxKind::kFace).front()].name.feature;
  for (const MIxKind kind : {MIxKind::kFace, MIxKind::kEdge}) {
    for (const std::uint32_t feature : {std::uint32_t{7}, std::uint32_t{9}, block}) {
      SCOPED_TRACE(feature);
      std::vector<MIxShape::Index> walked = shape.Related(MIxShape::kBodyIndex, kind);
      std::erase_if(walked,
                    [&](MIxShape::Index index) { return shape[index].name.feature != feature; });
      // The body lists its faces as they were added; edges are reached through them.
      if (kind != MIxKind::kFace) {
        std::ranges::sort(walked);
      }
      EXPECT_FALSE(walked.empty());
      EXPECT_EQ(shape.MadeBy(kind, feature), walked);
    }
  }
  EXPECT_TRUE(shape.MadeBy(MIxKind::kFace, 8).empty());
}

// Holes cut one after another, each into the shape of those before, make what a cut of all of them
// at once makes, bit by bit, down to the index of names, for plates drilled from either side with
// holes of every kind, along other lines and wider than those before; a hole that meets another, or
// whose centres meet each other, leaves no shape, as the cut of all does.
TEST(HoleCutTest, AHoleCutIntoTheShapeOfThoseBeforeIsCutAsWithAll) {
  MIxHole bored = TwoThrough();
  bored.feature = 11;
  bored.centers = {{1, 3, 2}};
  bored.mouth = MIxHoleMouth::kBore;
  bored.mouthRadius = 0.4;
  bored.mouthDepth = 0.5;
  bored.radius = 0.25;
  MIxHole sunk = bored;
  sunk.feature = 12;
  sunk.centers = {{3, 3, 2}};
  sunk.mouth = MIxHoleMouth::kSink;
  sunk.mouthAngle = kPi / 2;
  MIxHole blind = TwoThrough();
  blind.feature = 13;
  blind.centers = {{2, 2, 2}, {0.5, 2, 2}};
  blind.radius = 0.2;
  blind.end = MIxHoleEnd::kDistance;
  blind.depth = 1;
  blind.pointAngle = kPi * 118 / 180;
  // Through holes of one centre or more, each named by a feature of its own.
  const auto through = [](std::uint32_t feature, std::vector<ZmGePoint3d> centers, double radius) {
    MIxHole hole = TwoThrough();
    hole.feature = feature;
    hole.centers = std::move(centers);
    hole.radius = radius;
    return hole;
  };
  const MIxHole below = through(14, {{2, 0.5, 0}}, 0.1);
  const MIxHole meeting = through(15, {{1.2, 1, 2}}, 0.5);
  // Drilled from the side, clear of the others on a plate 5 long.
  const MIxHole side = through(16, {{4.5, 0, 1}}, 0.3);
  const MIxHole wide = through(17, {{3, 3, 2}}, 0.6);
  const MIxHole pair = through(18, {{1, 3, 2}, {1.5, 3, 2}}, 0.3);
  const MIxHole crossing = through(19, {{0, 1, 1}}, 0.2);
  struct Plate {
    ZmGeVector3d size;
    std::vector<MIxHole> holes;
    bool lastMeets;
  };
  const std::vector<Plate> plates = {
      {{4, 4, 2}, {TwoThrough(), bored, sunk, blind, below}, false},
      {{4, 4, 2}, {below, blind, TwoThrough()}, false},
      {{4, 4, 2}, {TwoThrough(), sunk, meeting}, true},
      {{5, 4, 2}, {sunk, bored, below, TwoThrough(), blind}, false},
      {{5, 4, 2}, {TwoThrough(), side, blind, bored}, false},
      {{4, 4, 2}, {blind, below, wide}, false},
      {{4, 4, 2}, {below, pair}, true},
      {{4, 4, 2}, {TwoThrough(), crossing}, true},
  };
  for (const Plate& plate : plates) {
    const MIxShape solid = MIxMakeBlock(plate.size).value();
    MIxHoleCut cut = MIxCutHoles(solid, std::span(plate.holes).first(1));
    for (std::size_t count = 2; count <= plate.holes.size(); ++count) {
      SCOPED_TRACE(count);
      const std::span<const MIxHole> holes = std::span(plate.holes).first(count);
      const MIxHoleCut all = MIxCutHoles(solid, holes);
      // Every other cut before is still held by a caller, and is left as it was.
      const MIxHoleCut held = count % 2 == 0 ? cut : MIxHoleCut();
      cut = MIxCutOneHoleMore(solid, holes, std::move(cut));
      EXPECT_EQ(cut.depths, all.depths);
      if (held.shape) {
        ExpectSameShape(*held.shape, *MIxCutHoles(solid, holes.first(count - 1)).shape);
      }
      const bool meets = plate.lastMeets && count == plate.holes.size();
      ASSERT_EQ(cut.shape.has_value(), !meets);
      ASSERT_EQ(all.shape.has_value(), !meets);
      if (!meets) {
        ExpectSameShape(*cut.shape, *all.shape);
      }
    }
  }
}

TEST(HoleCutTest, WhatItCannotCutIsNoShape) {
  auto with = [](auto change) {
    MIxHole hole = TwoThrough();
    change(hole);
    return hole;
  };
  const struct {
    const char* name;
    MIxHole hole;
  } cases[] = {
      {"off the faces", with([](MIxHole& h) {
         h.centers[1] = {3, 1, 1.5};
       })},
      {"breaking out", with([](MIxHole& h) {
         h.centers[1] = {0.3, 2, 2};
       })},
      {"touching a side", with([](MIxHole& h) {
         h.centers[1] = {0.5, 2, 2};
       })},
      {"crossing", with([](MIxHole& h) {
         h.centers[1] = {1.9, 1, 2};
       })},
      {"oblique", with([](MIxHole& h) { h.direction = ZmGeVector3d(0, 1, -1); })},
      {"too deep", with([](MIxHole& h) { h.end = MIxHoleEnd::kDistance, h.depth = 2.5; })},
      {"point through the bottom", with([](MIxHole& h) {
         h.end = MIxHoleEnd::kDistance, h.depth = 1.9, h.pointAngle = kHalfPi;
       })},
      {"not parallel", with([](MIxHole& h) {
         h.end = MIxHoleEnd::kToPlane, h.toPlane = ZmGePlane({0, 0, 1}, {0, 1, 1});
       })},
      {"bore too narrow", with([](MIxHole& h) {
         h.mouth = MIxHoleMouth::kBore, h.mouthRadius = 0.5, h.mouthDepth = 0.5;
       })},
      {"bore too deep", with([](MIxHole& h) {
         h.end = MIxHoleEnd::kDistance, h.depth = 1, h.mouth = MIxHoleMouth::kBore,
         h.mouthRadius = 0.8, h.mouthDepth = 1;
       })},
      {"no diameter", with([](MIxHole& h) { h.radius = 0; })},
  };
  for (const auto& [name, hole] : cases) {
    SCOPED_TRACE(name);
    const MIxHoleCut cut = Drill({hole});
    EXPECT_FALSE(cut.shape);
    EXPECT_FALSE(cut.depths.front());
  }
  // Two holes that cross across each other's axis, drilled from the top and from a side.
  MIxHole side;
  side.centers = {{4, 1, 1}};
  side.radius = 0.25;
  side.end = MIxHoleEnd::kThroughAll;
  const MIxHoleCut crossing = Drill({TwoThrough(), side});
  EXPECT_FALSE(crossing.shape);
  side.centers = {{4, 3, 1}};
  const MIxHoleCut apart = Drill({TwoThrough(), side});
  EXPECT_NEAR(Volume(apart), 32 - kPi - kPi * 0.0625 * 4, kTestTolerance);
  EXPECT_EQ(apart.depths[1], 4);
}

TEST(HoleCutTest, ARoundTubeTakesAHoleInItsWallOnly) {
  MIxProfileLoop outer;
  outer.loop.append(ZmGeCircArc2d({}, 2));
  MIxProfileLoop inner;
  inner.loop.append(ZmGeCircArc2d({}, 1));
  const MIxShape tube = MIxMakePrism({ZmGePlane(), {{outer, inner}}, 0, 2}).value();
  auto drill = [&](ZmGePoint3d center) {
    MIxHole hole;
    hole.centers = {center};
    hole.radius = 0.2;
    hole.end = MIxHoleEnd::kThroughAll;
    return MIxCutHoles(tube, std::vector{hole});
  };
  const MIxHoleCut wall = drill({0, 1.5, 2});
  EXPECT_NEAR(Volume(wall), 6 * kPi - kPi * 0.04 * 2, kTestTolerance);
  EXPECT_FALSE(drill({0, 1.1, 2}).shape);  // Through the inner loop.
  EXPECT_FALSE(drill({0, 0, 2}).shape);    // In the bore of the tube.
  EXPECT_FALSE(drill({0, 1.9, 2}).shape);  // Out through the side.
}

}  // namespace
