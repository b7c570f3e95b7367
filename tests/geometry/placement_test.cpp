/*
 * Checks matrices, planes, lines, bounding boxes and surfaces on small cases whose answers can be
 * worked out by hand. Results that may not exist, such as the meeting of parallel planes, come
 * back as optionals, and the tests cover both outcomes.
 */
#include "geomlib/bound_block.h"
#include "geomlib/plane.h"
#include "geomlibx/surfaces.h"
#include "support/points.h"

namespace {

constexpr ZmGeVector3d kUp = ZmGeVector3d::kZAxis;

TEST(MatrixTest, RightFactorActsFirst) {
  const auto turn = ZmGeMatrix3d::rotation(kHalfPi, kUp, {1, 0, 0});
  const auto step = ZmGeMatrix3d::translation({2, 0, 5});

  // The step takes the origin to (2, 0, 5), and a quarter turn about the upright axis through (1,
  // 0, 0) takes that to (1, 1, 5). A vector ignores the translation.
  EXPECT_THAT(turn * step * ZmGePoint3d::kOrigin, IsPoint(1, 1, 5));
  EXPECT_THAT(step * turn * ZmGePoint3d::kOrigin, IsPoint(3, -1, 5));
  EXPECT_THAT(turn * step * ZmGeVector3d::kXAxis, IsPoint(0, 1, 0));
}

TEST(MatrixTest, InverseUndoesShearAndMirror) {
  const ZmGeMatrix3d inSpace({1, 2, 3}, {2, 1, 0}, {0, 3, 1}, {1, 0, -4});
  const auto inPlane = ZmGeMatrix2d::reflection({1, 1}, {1, 2}) * ZmGeMatrix2d::scaling(3, {4, 0});

  EXPECT_EQ(inSpace.inverse() * inSpace, ZmGeMatrix3d::kIdentity);
  EXPECT_EQ(inPlane.inverse() * inPlane, ZmGeMatrix2d::kIdentity);
  // Scaling the plane by 3 multiplies areas by 9, and the reflection turns the sign.
  EXPECT_NEAR(inPlane.determinant(), -9, kTestTolerance);
  EXPECT_TRUE(ZmGeMatrix3d::scaling(0).isSingular());
}

TEST(PlaneTest, MeetsLinesAndPlanesUnlessParallel) {
  const ZmGePlane floor({0, 0, 2}, kUp);
  const ZmGePlane slope({3, 0, 0}, ZmGeVector3d(1, 0, 1));

  EXPECT_THAT(floor.intersection(ZmGeLine3d({1, 1, 0}, ZmGeVector3d(1, 0, 1))).value(),
              IsPoint(3, 1, 2));
  // The planes are z = 2 and x + z = 3, so they share the line x = 1, z = 2. Its direction agrees
  // with the cross product of the normals in this order.
  const ZmGeLine3d edge = floor.intersection(slope).value();
  EXPECT_THAT(edge.pointOnLine(), IsPoint(1, 0, 2));
  EXPECT_THAT(edge.direction(), IsPoint(0, 1, 0));
  EXPECT_FALSE(floor.intersection(ZmGeLine3d()));
  EXPECT_FALSE(floor.intersection(floor.offsetBy(1)));
}

TEST(LineTest, SkewLinesDoNotMeet) {
  const ZmGeVector3d diagonal(1, 1, 0);

  // Going back two diagonals from (5, 2, 0) leads to (3, 0, 0), so a line extends both ways from
  // its point.
  EXPECT_THAT(ZmGeLine3d().intersection({{5, 2, 0}, diagonal}).value(), IsPoint(3, 0, 0));
  EXPECT_FALSE(ZmGeLine3d().intersection({{5, 2, 1}, diagonal}));
}

TEST(BoundBlockTest, TurnedBoxHoldsAllItsCorners) {
  ZmGeBoundBlock2d box;
  const auto turn = ZmGeMatrix2d::rotation(kPi / 4);
  EXPECT_TRUE(box.transformBy(turn).isEmpty());

  // The corners (1, -1) and (1, 1) turn to (√2, 0) and (0, √2). Turning just the stored minimum
  // and maximum would lose the width.
  box.add(ZmGePoint2d(-1, -1)).add(ZmGePoint2d(1, 1)).transformBy(turn);

  EXPECT_THAT(box.maxPoint, IsPoint(std::sqrt(2), std::sqrt(2)));
}

TEST(SurfaceTest, FindsTheNearestPointAndItsSide) {
  const ZmGePoint3d base(0, 0, 1);
  const ZmGeCone cone(base, kUp, 2, kPi / 4);
  ZmGeTorus torus(base, kUp, 2, 0.5);
  torus.transformBy(ZmGeMatrix3d::scaling(2, base));

  EXPECT_THAT(ZmGeCylinder(base, kUp, 2).nearestPoint({0, 5, 7}), IsPoint(0, 2, 7));
  EXPECT_NEAR(ZmGeSphere(base, 2).heightOf({0, 0, 1.5}), -1.5, kTestTolerance);
  // The cone's radius is 2 at the base and grows by 1 per unit of height, so its tip lies at z =
  // -1, and a point far below is nearest to that tip.
  EXPECT_THAT(cone.nearestPoint({4, 0, 1}), IsPoint(3, 0, 2));
  EXPECT_THAT(cone.nearestPoint({0, 0, -9}), IsPoint(0, 0, -1));
  // Scaled by 2 about its centre, the torus has radii 4 and 1, so its inner rim is at 3 and the
  // normal there points to the axis.
  EXPECT_THAT(torus.nearestPoint({0, 1, 1}), IsPoint(0, 3, 1));
  EXPECT_THAT(torus.normalNear({0, 1, 1}), IsPoint(0, -1, 0));
}

}  // namespace
