/*
 * Checks the integrals and the inside test of closed loops, and the search for points that two
 * curves share. LoopOf turns a single curve into a region, whose area, moments and axes are
 * compared with closed forms. The crossing cases form a table that is run in both orders of the
 * curves, with the expected points listed in the order in which the first curve passes them.
 */
#include "geomlib/crossings.h"
#include "geomlib/loop.h"
#include "sample_curves.h"
#include "support/points.h"

namespace {

ZmGeLoop2d LoopOf(const ZmGeCurve2d& curve) {
  ZmGeLoop2d loop;
  loop.append(curve);
  // An open curve is closed by its chord. A closed one must not get a chord, which would be a
  // segment of no length.
  if (!curve.isClosed()) {
    loop.append(ZmGeLineSeg2d(curve.endPoint(), curve.startPoint()));
  }
  return loop;
}

TEST(LoopTest, RectangleHasExactIntegralsEitherWayRound) {
  const ZmGeLoop2d rectangle = ZmGeLoop2d::polygon({{1, 2}, {4, 2}, {4, 8}, {1, 8}});

  for (const ZmGeLoop2d& loop : {rectangle, rectangle.reversed()}) {
    // The fields are the area and the integrals of x, y, x², y² and xy. For example, x² gives 6 *
    // (64 - 1) / 3 = 126. They stay positive when the loop runs the other way.
    EXPECT_THAT(loop.integrals(), testing::FieldsAre(18, 45, 90, 126, 504, 225));
    EXPECT_EQ(loop.perimeter(), 18);
  }
  EXPECT_FALSE(rectangle.isClockWise());
  EXPECT_TRUE(rectangle.transformed(ZmGeMatrix2d::reflection({}, {1, 0})).isClockWise());
}

TEST(LoopTest, CurvedRegionsAgreeWithClosedForms) {
  const ZmGeAreaIntegrals halfDisc = LoopOf(ZmGeCircArc2d({0, 0}, 3, 0, kPi)).integrals();
  EXPECT_NEAR(halfDisc.area, 4.5 * kPi, kTestTolerance);
  EXPECT_THAT(halfDisc.centroid(), IsPoint(0, 4 / kPi));
  EXPECT_NEAR(halfDisc.yy, 81 * kPi / 8, kTestTolerance);

  // The chord closes the parabola at y = 1, which leaves 2 - 2 / 3 = 4 / 3. The quarter circle
  // loses the triangle of area 0.5 below its chord.
  EXPECT_NEAR(LoopOf(Parabola()).integrals().area, 4.0 / 3, kTestTolerance);
  EXPECT_NEAR(LoopOf(RationalQuarter()).integrals().area, kPi / 4 - 0.5, kTestTolerance);
}

TEST(LoopTest, PrincipalAxesOfAnEllipseAreItsOwn) {
  const ZmGeAreaIntegrals central =
      LoopOf(ZmGeEllipArc2d({7, -3}, ZmGeVector2d::atAngle(0.4), 3, 2)).integrals().aboutCentroid();
  // The moments must be about the centroid first, since the centre (7, -3) would otherwise swamp
  // them. Along the long axis the integral of x² is π * 3³ * 2 / 4 = 13.5π.
  const ZmGeAreaIntegrals principal = central.inAxesTurnedBy(central.principalAngle());

  EXPECT_NEAR(central.principalAngle(), 0.4, kTestTolerance);
  EXPECT_NEAR(principal.xx, 13.5 * kPi, kTestTolerance);
  EXPECT_NEAR(principal.yy, 6 * kPi, kTestTolerance);
  EXPECT_NEAR(principal.xy, 0, kTestTolerance);
}

TEST(LoopTest, TellsInsideFromOutsideCloseToTheEdge) {
  const ZmGeLoop2d disc = LoopOf(ZmGeCircArc2d({0, 0}, 1, 0, -kTwoPi));
  const ZmGeVector2d ray = ZmGeVector2d::atAngle(0.1);
  EXPECT_TRUE(disc.encloses(ZmGePoint2d() + ray * (1 - 1e-8)));
  EXPECT_FALSE(disc.encloses(ZmGePoint2d() + ray * (1 + 1e-8)));

  // The notch reaches down to (2, 1), so (2, 2) is outside, while (1, 1) is inside at the very
  // height of that corner.
  const ZmGeLoop2d notched = ZmGeLoop2d::polygon({{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}});
  EXPECT_TRUE(notched.encloses({1, 1}));
  EXPECT_FALSE(notched.encloses({2, 2}));
}

TEST(CrossingsTest, FindsEachSharedPointOnce) {
  // The table must stay a braced aggregate: that is what keeps the temporary curves bound to these
  // references alive as long as the table. A constructor would end their lives early.
  struct Case {
    const char* name;
    const ZmGeCurve2d& first;
    const ZmGeCurve2d& second;
    std::vector<ZmGePoint2d> expected;
  };
  const ZmGeLineSeg2d axis({-10, 0}, {10, 0});
  const ZmGeCircArc2d circle({0, 0}, 5);
  // The line passes 0.001 below the top of the circle, so the two crossings are only about 0.2
  // apart and must not merge into one.
  const double graze = std::sqrt(25 - 4.999 * 4.999);
  const ZmGeCircArc2d turnedCircle({0, 0}, 5, 0.2);
  const Case cases[] = {
      {"cross", axis, ZmGeLineSeg2d({0, -1}, {4, 3}), {{1, 0}}},
      {"tee", axis, ZmGeLineSeg2d({2, 0}, {4, 3}), {{2, 0}}},
      {"short of it", axis, ZmGeLineSeg2d({2, 1e-6}, {4, 3}), {}},
      {"parallel", axis, ZmGeLineSeg2d({0, 1}, {4, 1}), {}},
      {"shared stretch", axis, ZmGeLineSeg2d({12, 0}, {4, 0}), {{4, 0}, {10, 0}}},
      {"through the seam", axis, circle, {{-5, 0}, {5, 0}}},
      {"tangent", ZmGeLineSeg2d({-1, 7}, {7, 1}), circle, {{3, 4}}},
      {"grazing",
       ZmGeLineSeg2d({-9, 4.999}, {9, 4.999}),
       turnedCircle,
       {{-graze, 4.999}, {graze, 4.999}}},
      {"two circles", circle, ZmGeCircArc2d({6, 0}, 5), {{3, 4}, {3, -4}}},
      {"touching circles", circle, ZmGeCircArc2d({6, 8}, 5), {{3, 4}}},
      {"concentric", circle, ZmGeCircArc2d({0, 0}, 4.9), {}},
      {"shared arc",
       ZmGeCircArc2d({0, 0}, 5, 0, kPi),
       ZmGeCircArc2d({0, 0}, 5, kHalfPi, kPi),
       {{0, 5}, {-5, 0}}},
      {"spline", Wave(), axis, {{1, 0}, {3, 0}, {5, 0}}},
  };
  // Where curves only touch, rounding decides the point to about half the digits.
  const ZmGeTol tolerance(1e-6);
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const std::vector<ZmGeCrossing> crossings = ZmGeFindCrossings(row.first, row.second);

    ASSERT_EQ(crossings.size(), row.expected.size());
    // Swapping the curves may change the order of the crossings, so only their number is compared.
    EXPECT_EQ(ZmGeFindCrossings(row.second, row.first).size(), row.expected.size());
    for (std::size_t index = 0; index < crossings.size(); ++index) {
      const ZmGeCrossing& crossing = crossings[index];
      EXPECT_TRUE(crossing.point.isEqualTo(row.expected[index], tolerance));
      EXPECT_THAT(row.second.pointAt(crossing.secondParam), IsPoint(crossing.point));
    }
  }
}

}  // namespace
