/*
 * Checks curves in the plane and in space, largely by comparing an altered curve with points taken
 * from the original. The parameterized tests run once for each sample curve and alter a clone or a
 * lifted copy, because the sample itself is shared between tests. ExpectPoints compares step by
 * step, so an alteration must keep the pace of the parameter as well as the shape. The other tests
 * hold fixed curves, arcs and interpolations against values worked out by hand, and check which
 * input is refused.
 */
#include "geomlib/projection.h"
#include "sample_curves.h"
#include "support/points.h"

namespace {

using Curve = std::shared_ptr<const ZmGeCurve2d>;

constexpr int kSteps = 7;

// The first circular arc turns 4 radians from angle 5, past a full turn, and the second turns 4
// radians backwards from 1. The last spline does not repeat its end knots, so it does not start at
// its first pole.
std::vector<Curve> CurvesOfEachKind() {
  return {
      ZmGeLineSeg2d({1, 2}, {4, 6}).clone(),
      ZmGeCircArc2d({1, 2}, 3, 5, 4).clone(),
      ZmGeCircArc2d({1, 2}, 3, 1, -4).clone(),
      ZmGeEllipArc2d({1, 2}, {1, 1}, 5, 2, 1, -5).clone(),
      RationalQuarter().clone(),
      Wave().clone(),
      ZmGeNurbCurve2d({2, {{0, 0}, {2, 3}, {4, 0}, {7, 2}}, {0, 1, 2, 3, 5, 6, 7}, {}}).clone(),
  };
}

// Both lists must hold kSteps + 1 points, 8 here, because both ends of the curve count.
template <int N>
void ExpectPoints(const ZmGeCurve<N>& curve, const std::vector<ZmGePoint<N>>& expected) {
  const std::vector<ZmGePoint<N>> points = curve.samplePoints(kSteps);
  for (int index = 0; index <= kSteps; ++index) {
    EXPECT_THAT(points[index], IsPoint(expected[index])) << "at step " << index;
  }
}

class AnyCurveTest : public testing::TestWithParam<Curve> {
 protected:
  const ZmGeCurve2d& curve_ = *GetParam();
  // A fresh clone for each test, free to be altered. curve_ must stay declared before copy_ and
  // inner_, which are initialized from it.
  const std::unique_ptr<ZmGeCurve2d> copy_ = curve_.clone();
  const ZmGeInterval inner_{curve_.getInterval().at(0.23), curve_.getInterval().at(0.71)};
};

INSTANTIATE_TEST_SUITE_P(Kinds, AnyCurveTest, testing::ValuesIn(CurvesOfEachKind()));

TEST_P(AnyCurveTest, DerivativeIsTheSlope) {
  const double step = 1e-6;
  // A central difference, whose error shrinks with the square of the step. Both samples stay
  // inside the interval, since inner_.lower lies 0.23 of the way along it.
  const ZmGeVector2d slope =
      (curve_.pointAt(inner_.lower + step) - curve_.pointAt(inner_.lower - step)) / (2 * step);

  EXPECT_TRUE(curve_.derivativeAt(inner_.lower).isEqualTo(slope, ZmGeTol(0, step)));
}

TEST_P(AnyCurveTest, ReversalRetracesThePoints) {
  std::vector<ZmGePoint2d> backwards = curve_.samplePoints(kSteps);
  std::ranges::reverse(backwards);

  copy_->reverseParam();

  ExpectPoints(*copy_, backwards);
}

TEST_P(AnyCurveTest, TrimmingKeepsTheShape) {
  std::vector<ZmGePoint2d> kept;
  for (int step = 0; step <= kSteps; ++step) {
    kept.push_back(curve_.pointAt(inner_.at(1.0 * step / kSteps)));
  }

  // Trimming to the whole interval must change nothing: inner_ is given in the original's
  // parameters, and the second trim reads it in the copy's.
  copy_->trimTo(curve_.getInterval());
  copy_->trimTo(inner_);

  ASSERT_TRUE(copy_->isValid());
  ExpectPoints(*copy_, kept);
  EXPECT_NEAR(copy_->length(), curve_.length(inner_), kTestTolerance);
}

TEST_P(AnyCurveTest, FindsParametersFromPointsAndLengths) {
  const double param = inner_.upper;
  // A step of 0.05 square to the curve must not move the nearest parameter, and a step past the
  // end must give exactly the end parameter.
  const ZmGeVector2d aside = curve_.derivativeAt(param).perpendicular().normalized() * 0.05;
  const ZmGeVector2d onwards = curve_.derivativeAt(curve_.endParam()).normalized() * 0.05;

  EXPECT_NEAR(curve_.nearestParam(curve_.pointAt(param) + aside), param, kTestTolerance);
  EXPECT_EQ(curve_.nearestParam(curve_.endPoint() + onwards), curve_.endParam());
  EXPECT_NEAR(curve_.paramAtLength(curve_.length({curve_.startParam(), param})), param,
              kTestTolerance);
}

TEST_P(AnyCurveTest, TiltedInSpaceItCastsTheShadowOfItsPoints) {
  const auto tilt = ZmGeMatrix3d::rotation(1, {1, 2, 3}, {4, 5, 6});
  std::vector<ZmGePoint2d> shadow;
  for (const ZmGePoint2d& point : curve_.samplePoints(kSteps)) {
    shadow.push_back(ZmGeFlatten(tilt * ZmGeLift(point)));
  }

  const auto lifted = ZmGeLift(curve_);
  EXPECT_EQ(ZmGeFlatten(*lifted)->type(), curve_.type());
  lifted->transformBy(tilt);

  ExpectPoints(*ZmGeFlatten(*lifted), shadow);
}

TEST(CurveTest, LengthsAgreeWithKnownValues) {
  EXPECT_NEAR(RationalQuarter().length(), kHalfPi, kTestTolerance);
  EXPECT_NEAR(Parabola().length(), std::sqrt(5) + std::asinh(2) / 2, kTestTolerance);
  EXPECT_NEAR(ZmGeEllipArc2d({}, {1, 0}, 2, 1).length(), 9.688448220547675, kTestTolerance);
  // So flat an ellipse is barely longer than 4 * 100, and the speed along it varies from 1 to 100
  // per radian of its angle parameter.
  EXPECT_NEAR(ZmGeEllipArc2d({}, {1, 0}, 100, 1).length(), 400.1098329722652, kTestTolerance);
}

TEST(CurveTest, BoundsAreTight) {
  // The arc runs from 1 to -1 radian through angle 0, so it reaches x = 1 + 2 = 3, while both its
  // ends lie at about 2.08.
  const ZmGeBoundBlock2d arc = ZmGeCircArc2d({1, 1}, 2, 1, -2).orthoBoundBlock();
  EXPECT_THAT(arc.minPoint, IsPoint(1 + 2 * std::cos(1), 1 - 2 * std::sin(1)));
  EXPECT_THAT(arc.maxPoint, IsPoint(3, 1 + 2 * std::sin(1)));

  // Half-axes of 4 and 3 turned by 45 degrees reach sqrt(16 / 2 + 9 / 2). The axis (1, 1) counts
  // as a direction, whatever its length.
  const double reach = std::sqrt(12.5);
  EXPECT_THAT(ZmGeEllipArc2d({}, {1, 1}, 4, 3).orthoBoundBlock().maxPoint, IsPoint(reach, reach));
  // The middle pole lies at y = -1, but the curve itself goes no lower than 0.
  EXPECT_THAT(Parabola().orthoBoundBlock().minPoint, IsPoint(-1, 0));
}

TEST(CurveTest, ArcThroughThreePointsGoesTheWayOfTheSecond) {
  // Seen from the centre (1, 1) the points lie at 0, -90 and 90 degrees, so passing the second one
  // takes 270 degrees clockwise. sweepAng() gives that as a positive angle.
  const ZmGeCircArc2d longWay = ZmGeCircArc2d::through({3, 1}, {1, -1}, {1, 3}).value();
  EXPECT_THAT(longWay.center(), IsPoint(1, 1));
  EXPECT_THAT(longWay.endPoint(), IsPoint(1, 3));
  EXPECT_TRUE(longWay.isClockWise());
  EXPECT_NEAR(longWay.sweepAng(), 3 * kHalfPi, kTestTolerance);

  const ZmGeCircArc3d upright = ZmGeCircArc3d::through({5, 0, 0}, {-4, 0, 3}, {0, 0, -5}).value();
  EXPECT_THAT(upright.center(), IsPoint(0, 0, 0));
  EXPECT_THAT(upright.endPoint(), IsPoint(0, 0, -5));

  EXPECT_FALSE(ZmGeCircArc2d::through({0, 0}, {1, 1}, {3, 3}));
}

TEST(CurveTest, SeenEdgeOnACircleIsASegmentAndASegmentIsNothing) {
  const auto flat = ZmGeFlatten(ZmGeCircArc3d({1, 2, 3}, {0, 1, 0}, 2));

  ASSERT_EQ(flat->type(), ZmGeEntityKind::kLineSeg2d);
  EXPECT_THAT(flat->startPoint(), IsPoint(-1, 2));
  EXPECT_THAT(flat->endPoint(), IsPoint(3, 2));
  EXPECT_EQ(ZmGeFlatten(ZmGeLineSeg3d({1, 2, 3}, {1, 2, 9})), nullptr);
}

TEST(CurveTest, DegenerateDefinitionsAreNotValid) {
  const std::vector<ZmGePoint2d> poles{{0, 0}, {1, 1}};
  // Such curves can be built and cloned, and isValid() reports them. Among the less plain rows, a
  // sweep of 7 exceeds a full turn, two poles of degree 1 need 4 knots rather than 3, and {0, 1,
  // 1, 2} leaves an empty interval from 1 to 1.
  const std::vector<Curve> curves{
      ZmGeLineSeg2d({1, 1}, {1, 1}).clone(),
      ZmGeLineSeg2d({1, 1}, {INFINITY, 1}).clone(),
      ZmGeCircArc2d({}, -1).clone(),
      ZmGeCircArc2d({}, 1, NAN, 1).clone(),
      ZmGeCircArc2d({}, 1, 0, 7).clone(),
      ZmGeEllipArc2d({}, {0, 0}, 2, 1).clone(),
      ZmGeNurbCurve2d().clone(),
      ZmGeNurbCurve2d::onControlPolygon(3, {}).clone(),
      ZmGeNurbCurve2d({1, poles, {0, 0, 1}, {}}).clone(),
      ZmGeNurbCurve2d({1, poles, {0, 1, 0, 1}, {}}).clone(),
      ZmGeNurbCurve2d({1, poles, {0, 1, 1, 2}, {}}).clone(),
      ZmGeNurbCurve2d({1, poles, {0, 0, 1, 1}, {1, 0}}).clone(),
      ZmGeNurbCurve2d({1, poles, {0, 0, 1, 1}, {1}}).clone(),
  };
  for (const Curve& curve : curves) {
    EXPECT_FALSE(curve->isValid()) << "row " << &curve - curves.data();
  }
}

TEST(InterpolationTest, EvenlySpacedPointsGiveTheNaturalSpline) {
  // The second derivative of y is 0 at the ends and -3 in the middle, so y = 1.5t - 0.5t³ on the
  // first span. A quarter of the interval is t = 0.5, which gives 0.75 - 0.0625 = 0.6875.
  const auto curve = ZmGeInterpolate<2>({{{0, 0}}, {{1, 1}}, {{2, 0}}}).value();

  EXPECT_THAT(curve.pointAt(curve.getInterval().at(0.25)), IsPoint(0.5, 0.6875));
}

TEST(InterpolationTest, MeetsItsPointsKeepsTangentsAndClosesSmoothly) {
  const std::vector<ZmGeFitPoint<3>> points{
      {{0, 0, 0}}, {{4, 0, 1}, ZmGeVector3d(0, 2, 0)}, {{5, 9, 0}}, {{-1, 2, 3}}};

  const auto curve = ZmGeInterpolate(points, true, ZmGeFitSpacing::kCentripetal).value();

  const std::vector<double> params = curve.distinctKnots();
  // Closing adds a span back to the start, so four points give five knots, and the last knot meets
  // point 4 % 4 = 0 again.
  ASSERT_EQ(params.size(), points.size() + 1);
  for (std::size_t index = 0; index < params.size(); ++index) {
    EXPECT_THAT(curve.pointAt(params[index]), IsPoint(points[index % points.size()].position));
  }
  EXPECT_THAT(curve.derivativeAt(params[1]), IsPoint(0, 2, 0));
  EXPECT_THAT(curve.derivativeAt(params.back()), IsPoint(curve.derivativeAt(params.front())));
}

TEST(InterpolationTest, NeedsTwoDistinctPoints) {
  EXPECT_FALSE(ZmGeInterpolate<2>({}));
  EXPECT_FALSE(ZmGeInterpolate<2>({{{1, 1}}}, true));
  // A point that repeats its neighbour is refused even though two distinct points remain.
  EXPECT_FALSE(ZmGeInterpolate<2>({{{0, 0}}, {{1, 1}}, {{1, 1}}}));
}

}  // namespace
