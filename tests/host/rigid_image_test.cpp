/*
 * Tests what happens to solids that are moved and to solids that are put together. The first tests
 * apply rigid motions and compare volume, area, center, inertia and bounds with those of the
 * unmoved solid, and expect no result from matrices that are not rigid. The others ask whether
 * shapes lie apart and join those that do, with expected values worked out by hand. The shape
 * functions take pointers, so the vectors of shapes must outlive each call.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geomlib/angle.h"
#include "geomlib/circ_arc.h"
#include "geomlib/line_seg.h"
#include "modelquery/apart.h"
#include "modelquery/primitives.h"
#include "support/points.h"

namespace {

// Hands out a reference and not a copy, so the shape has to outlive its use. A shape without
// moments makes value() throw, which fails the running test.
const MIxMoments& MomentsOf(const MIxShape& shape) {
  return shape.VolumeMoments().value();
}

// The second moment about a line through the center of mass.
double InertiaAbout(const MIxShape& shape, const ZmGeVector3d& direction) {
  // Uses the integrals of 1, p and of the products of p's coordinates, all taken about the origin.
  // Subtracting total * c * c moves the products to the center of mass c. A unit cube gives 1/12
  // on each diagonal entry, so the result about Z is 3/12 - 1/12 = 1/6.
  const MIxMoments& moments = MomentsOf(shape);
  // The direction may have any length but zero; without this step its squared length would scale
  // the sum in along.
  const ZmGeVector3d unit = direction.normalized();
  const ZmGeVector3d center = moments.first / moments.total;
  double along = 0;    // The integral of ((p - c) . u)².
  double squared = 0;  // The integral of |p - c|².
  for (int row = 0; row < 3; ++row) {
    const double centered = moments.second[row][row] - moments.total * center[row] * center[row];
    squared += centered;
    for (int column = 0; column < 3; ++column) {
      along += unit[row] * unit[column] *
               (moments.second[row][column] - moments.total * center[row] * center[column]);
    }
  }
  // By Pythagoras, the squared distance from the line is the squared distance from the center less
  // the squared part along the line.
  return squared - along;
}

// Half a ball of radius 2 about the origin, above the XY plane: its round face is part of a sphere.
MIxShape HalfBall() {
  // The arc runs from (2, 0) over the top to (-2, 0) and the segment leads back, which closes the
  // loop. Half a turn about the X axis carries this half disc through the space above the plane.
  MIxProfileLoop half;
  half.loop.append(ZmGeCircArc2d({}, 2, 0, kPi));
  half.loop.append(ZmGeLineSeg2d({-2, 0}, {2, 0}));
  return MIxMakeRevolution({ZmGePlane(), {{half}}, ZmGeLine2d({}, ZmGeVector2d::kXAxis), 0, kPi})
      .value();
}

// The block's lowest corner, not its center, comes to stand at (x, y, z), because MIxMakeBlock
// starts at the origin.
MIxShape BlockAt(double x, double y, double z, double size = 1) {
  return MIxMakeBlock({size, size, size})
      .value()
      .RigidImage(ZmGeMatrix3d::translation({x, y, z}))
      .value();
}

TEST(RigidImageTest, AMovedSolidKeepsItsMeasures) {
  // The axis passes through (4, -1, 2) and not through the origin, so the turn also displaces the
  // solid.
  const ZmGeMatrix3d turn = ZmGeMatrix3d::rotation(0.7, {1, 2, 3}, {4, -1, 2});
  const ZmGeMatrix3d mirror = ZmGeMatrix3d::reflection({1, 0, 0}, {1, 1, 0});
  const struct {
    const char* name;
    ZmGeMatrix3d motion;
  } motions[] = {
      {"translation", ZmGeMatrix3d::translation({3, -2, 5})},
      {"rotation", turn},
      {"reflection", mirror},
      {"turned mirror image", turn * mirror},
  };
  const struct {
    const char* name;
    MIxShape shape;
    ZmGeVector3d axis;  // Of a known second moment.
  } solids[] = {
      {"block", MIxMakeBlock({1, 2, 3}).value(), {0, 0, 1}},
      {"frustum", MIxMakeFrustum({}, 2, 1, 3).value(), {0, 0, 1}},
      {"torus", MIxMakeTorus(ZmGePlane({1, 1, 1}, {0, 1, 0}), 3, 1).value(), {0, 1, 0}},
      {"half ball", HalfBall(), {1, 0, 0}},
  };
  for (const auto& motion : motions) {
    for (const auto& solid : solids) {
      SCOPED_TRACE(std::string(motion.name) + " of " + solid.name);
      const MIxShape image = solid.shape.RigidImage(motion.motion).value();
      const MIxMoments& moved = MomentsOf(image);
      // The image must have as many elements as the solid; if not, the whole test stops here.
      ASSERT_EQ(image.Size(), solid.shape.Size());
      EXPECT_NEAR(moved.total, MomentsOf(solid.shape).total, kTestTolerance);
      EXPECT_NEAR(image.Area().value(), solid.shape.Area().value(), kTestTolerance);
      EXPECT_THAT(moved.Center(), IsPoint(motion.motion * MomentsOf(solid.shape).Center()));
      // The axis is turned along with the solid. A mirror image may reverse it, which does no
      // harm, since InertiaAbout uses only products of two of its components.
      EXPECT_NEAR(InertiaAbout(image, motion.motion * solid.axis),
                  InertiaAbout(solid.shape, solid.axis), kTestTolerance);
      // The center of a convex solid lies behind each of its flat faces.
      for (const std::size_t face : image.Related(MIxShape::kBodyIndex, MIxKind::kFace)) {
        if (const auto* plane = std::get_if<ZmGePlane>(&image[face].geometry)) {
          // A negative height means that the normal points away from the center. A mirrored face
          // that kept its sense would look inwards and fail here. The torus has no flat face, so
          // this check does not touch it.
          EXPECT_LT(plane->heightOf(moved.Center()), 0) << "face " << face;
        }
      }
    }
  }
}

TEST(RigidImageTest, TheBoundsOfAQuarterTurnAreExact) {
  // The turn about (1, 0) takes (x, y) to (1 - y, x - 1). For the block, x from 0 to 2 and y from
  // 0 to 1 become 0 to 1 and -1 to 1, and z stays 0 to 3.
  const ZmGeMatrix3d quarter = ZmGeMatrix3d::rotation(kPi / 2, {0, 0, 1}, {1, 0, 0});
  const ZmGeBoundBlock3d block = MIxMakeBlock({2, 1, 3}).value().RigidImage(quarter)->Bounds();
  EXPECT_THAT(block.minPoint, IsPoint(0, -1, 0));
  EXPECT_THAT(block.maxPoint, IsPoint(1, 1, 3));
  // The round face of a half ball reaches beyond its edges; its bound turns with it.
  const ZmGeBoundBlock3d ball = HalfBall().RigidImage(quarter)->Bounds();
  // The half ball spans -2 to 2 in x and y, which the turn makes -1 to 3 and -3 to 1. Its edges
  // all lie at z = 0, so the upper bound of 2 can only come from the round face.
  EXPECT_THAT(ball.minPoint, IsPoint(-1, -3, 0));
  EXPECT_THAT(ball.maxPoint, IsPoint(3, 1, 2));
}

TEST(RigidImageTest, WhatStretchesOrShearsIsNoRigidMotion) {
  const MIxShape block = MIxMakeBlock({1, 1, 1}).value();
  // The second axis leans over the first, yet the determinant is 1, so a test of the volume alone
  // would let this matrix pass.
  const ZmGeMatrix3d shear({}, {1, 0, 0}, {0.5, 1, 0}, {0, 0, 1});
  // Comparisons with NAN are false, so a check that looks only for too great a deviation would
  // miss this matrix.
  const ZmGeMatrix3d endless({}, {NAN, 0, 0}, {0, 1, 0}, {0, 0, 1});
  for (const ZmGeMatrix3d& matrix : {ZmGeMatrix3d::scaling(2), shear, endless}) {
    EXPECT_FALSE(block.RigidImage(matrix));
  }
}

// The pointers lead into the given vector, so they are made afresh for each call: a push_back may
// move the shapes and leave older pointers dangling.
std::vector<const MIxShape*> Pointers(const std::vector<MIxShape>& shapes) {
  std::vector<const MIxShape*> pointers;
  for (const MIxShape& shape : shapes) {
    pointers.push_back(&shape);
  }
  return pointers;
}

TEST(LieApartTest, OnlyShapesShownApartLieApart) {
  // Two cubes turned by 45°, whose boxes overlap while their faces stand apart.
  const ZmGeMatrix3d diamond = ZmGeMatrix3d::rotation(kPi / 4, {0, 0, 1});
  const MIxShape left = MIxMakeBlock({1, 1, 1})->RigidImage(diamond).value();
  // Along the diagonal the left cube spans 0 to 1, and the right one starts at 0.8 * √2 = 1.13. In
  // x, however, the boxes reach from -0.71 to 0.71 and from 0.09 to 1.51.
  const MIxShape right = left.RigidImage(ZmGeMatrix3d::translation({0.8, 0.8, 0})).value();
  // A shift of √0.5 in both x and y is exactly 1 along the diagonal, so the faces meet. Touching
  // counts as not apart.
  const double touch = std::sqrt(0.5);
  // With a radius of 0.5, two pins are apart when their axes are more than 1 apart: a shift of 0.8
  // gives 1.13, one of 0.7 gives 0.99.
  const MIxShape pin = MIxMakeCylinder({}, 0.5, 2).value();
  const struct {
    const char* name;
    std::vector<MIxShape> shapes;
    bool apart;
  } cases[] = {
      {"one", {BlockAt(0, 0, 0)}, true},
      {"side by side", {BlockAt(0, 0, 0), BlockAt(1.5, 0, 0)}, true},
      {"touching", {BlockAt(0, 0, 0), BlockAt(1, 0, 0)}, false},
      {"crossing", {BlockAt(0, 0, 0), BlockAt(0.5, 0.5, 0.5)}, false},
      {"inside", {BlockAt(0, 0, 0, 3), BlockAt(1, 1, 1)}, false},
      {"diamonds", {left, right}, true},
      {"diamonds touching",
       {left, left.RigidImage(ZmGeMatrix3d::translation({touch, touch, 0})).value()},
       false},
      {"pins apart on a diagonal",
       {pin, pin.RigidImage(ZmGeMatrix3d::translation({0.8, 0.8, 0})).value()},
       true},
      {"pins crossing on a diagonal",
       {pin, pin.RigidImage(ZmGeMatrix3d::translation({0.7, 0.7, 0})).value()},
       false},
  };
  for (const auto& scene : cases) {
    EXPECT_EQ(MIxLieApart(Pointers(scene.shapes)), scene.apart) << scene.name;
  }
}

TEST(LieApartTest, ManyShapesAreComparedWithTheirNeighbours) {
  // A 50 by 40 grid of pins, a plate far beneath them and, at last, one pin that meets another.
  const MIxShape pin = MIxMakeCylinder({}, 0.5, 2).value();
  std::vector<MIxShape> shapes;
  for (int row = 0; row < 40; ++row) {
    for (int column = 0; column < 50; ++column) {
      shapes.push_back(
          pin.RigidImage(ZmGeMatrix3d::translation({2.0 * column, 2.0 * row, 0})).value());
    }
  }
  // The plate lies below all the pins, from z = -5 to -4 while they start at 0, so it overlaps
  // each of them in x and y and only z keeps them apart.
  shapes.push_back(
      MIxMakeBlock({100, 80, 1})->RigidImage(ZmGeMatrix3d::translation({-1, -1, -5})).value());
  EXPECT_TRUE(MIxLieApart(Pointers(shapes)));

  // The grid has a pin at (60, 40). The new axis is 0.71 from it, less than the two radii
  // together, and the heights 1 to 3 and 0 to 2 overlap.
  shapes.push_back(pin.RigidImage(ZmGeMatrix3d::translation({60.5, 40.5, 1})).value());
  EXPECT_FALSE(MIxLieApart(Pointers(shapes)));
  // The crossing pin is replaced, so the only contact left is with the plate: the cube spans z
  // from -4.5 to -3.5 and the plate ends at -4.
  shapes.back() = BlockAt(50, 40, -4.5);
  EXPECT_FALSE(MIxLieApart(Pointers(shapes)));
}

TEST(JoinApartTest, SolidsApartAddTheirMoments) {
  // The volumes are 1, 1 and 8. The x of the center is (0.5 + 2.5 + 8 * 1) / 10 = 1.1, the area 6
  // + 6 + 24 = 36, and each block brings its 6 faces.
  const std::vector<MIxShape> blocks = {BlockAt(0, 0, 0), BlockAt(2, 0, 0), BlockAt(0, 0, 2, 2)};
  const MIxShape joined = MIxJoinApart(Pointers(blocks)).value();
  EXPECT_NEAR(MomentsOf(joined).total, 10, kTestTolerance);
  EXPECT_THAT(MomentsOf(joined).Center(), IsPoint(1.1, 0.9, 2.5));
  EXPECT_NEAR(joined.Area().value(), 36, kTestTolerance);
  EXPECT_EQ(joined.Related(MIxShape::kBodyIndex, MIxKind::kFace).size(), 18u);

  std::vector<MIxShape> crossing = blocks;
  crossing.push_back(BlockAt(0.5, 0, 0));
  EXPECT_FALSE(MIxJoinApart(Pointers(crossing)));
  std::vector<MIxShape> unmeasured = blocks;
  // One solid without moments is enough to prevent the join, even though the solids still lie
  // apart.
  unmeasured.back().SetVolumeMoments(std::nullopt);
  EXPECT_FALSE(MIxJoinApart(Pointers(unmeasured)));
}

TEST(JoinApartTest, CopiesOfAPinJoinItsBody) {
  // A pin of radius 0.5 and height 2 at (5, 0), copied about the Z axis.
  const MIxShape pin = MIxMakeCylinder(ZmGePlane({5, 0, 0}, {0, 0, 1}), 0.5, 2).value();
  const MIxShape* const seeds[] = {&pin};
  // The turns list only the copies; the pin itself is the third solid. Each has the volume π/2,
  // and the centers (5, 0), (0, 5) and (-5, 0) average to (0, 5/3).
  const ZmGeMatrix3d turns[] = {ZmGeMatrix3d::rotation(kPi / 2, {0, 0, 1}),
                                ZmGeMatrix3d::rotation(kPi, {0, 0, 1})};
  const MIxShape three = MIxJoinCopies(pin, seeds, turns).value();
  EXPECT_NEAR(MomentsOf(three).total, 1.5 * kPi, kTestTolerance);
  EXPECT_THAT(MomentsOf(three).Center(), IsPoint(0, 5 / 3., 1));

  // At a distance of 5, a turn of 10° moves the axis by 2 * 5 * sin 5° = 0.87, less than the
  // diameter of 1, so the copy crosses the pin.
  const ZmGeMatrix3d nearby[] = {ZmGeMatrix3d::rotation(10 * kPi / 180, {0, 0, 1})};
  EXPECT_FALSE(MIxJoinCopies(pin, seeds, nearby));
  // Scaled by 2, the pin would stand at (10, 0), clear of the first, so it is the stretching that
  // is refused and not a crossing.
  const ZmGeMatrix3d stretched[] = {ZmGeMatrix3d::scaling(2)};
  EXPECT_FALSE(MIxJoinCopies(pin, seeds, stretched));
}

}  // namespace
