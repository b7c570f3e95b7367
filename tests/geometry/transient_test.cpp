/*
 * Checks the COM objects that wrap geometric values and colors. Some are made through the host by
 * late-bound calls, as a script would make them, and others directly from library values. The
 * tests then read them back through properties or through the interfaces that hand out the
 * library's own value. Bad input must give a failure code rather than an object, and indices count
 * from 1.
 */
#include "apikit/transient_values.h"
#include "geomlib/plane.h"
#include "idl/color.h"
#include "platform/atl/com_safe_array.h"
#include "sample_curves.h"
#include "support/host_test.h"
#include "support/transients.h"

namespace {

using TransientTest = HostTest;

// Detach() hands the array over to the variant, which frees it when it is destroyed. Without it
// both owners would free the same array.
CComVariant ArrayOf(const std::vector<double>& numbers) {
  CComSafeArray<double> array;
  EXPECT_OK(array.Assign(numbers));
  CComVariant value;
  value.vt = VT_ARRAY | VT_R8;
  value.parray = array.Detach();
  return value;
}

TEST_F(TransientTest, ScriptsMakeValuesThatTheLibraryCanRead) {
  const Late host(host_);
  const Late vector = host(L"Vector", 0, 3, 4);

  EXPECT_THAT(host(L"Point", 1, 2, 3).Object(), IsPoint(1, 2, 3));
  EXPECT_THAT(host(L"Point2d", 1, 2).As<IKxValue<ZmGePoint2d>>()->GetValue(), IsPoint(1, 2));
  EXPECT_EQ(host(L"Vector2d", 5, 12)(L"Length").Number(), 13);
  EXPECT_THAT(vector.As<IKxValue<ZmGeVector3d>>()->GetValue(), IsPoint(0, 3, 4));
  EXPECT_THAT(vector.As<IKxDirection<3>>()->GetDirection(), IsPoint(0, 0.6, 0.8));
  // A vector and a point both hold three numbers, but a vector must not pass for a point.
  EXPECT_FALSE(vector.As<IKxValue<ZmGePoint3d>>());
  EXPECT_HR(host(L"Point", 1, std::nan(""), 3).Result(), E_INVALIDARG);
}

TEST_F(TransientTest, MatricesPlaceACoordinateSystem) {
  const Late host(host_);
  const Late origin = host(L"Point", 1, 2, 3);
  const Late xAxis = host(L"Vector", 0, 2, 0);

  // The X axis is scaled to (0, 1, 0), the second vector loses its part along it and becomes (0,
  // 0, 1), and the third axis is their cross product, (1, 0, 0).
  const Late matrix = host(L"Matrix", origin, xAxis, host(L"Vector", 0, 1, 1));

  EXPECT_EQ(matrix.As<IKxValue<ZmGeMatrix3d>>()->GetValue(),
            ZmGeMatrix3d({1, 2, 3}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}));
  // Row 2, column 4 holds the Y coordinate of the origin.
  EXPECT_EQ(matrix(L"Cell", 2, 4).Number(), 2);
  EXPECT_HR(matrix(L"Cell", 5, 1).Result(), E_INVALIDARG);
  // Two parallel axes span no plane, so no matrix can be made of them.
  EXPECT_HR(host(L"Matrix", origin, xAxis, xAxis).Result(), E_INVALIDARG);

  const Late turned = host(L"Matrix2d", host(L"Point2d", 4, 5), kHalfPi);
  EXPECT_THAT(turned(L"Translation").Object(), IsPoint(4, 5));
  EXPECT_EQ(turned(L"Cell", 2, 1).Number(), 1);
}

TEST_F(TransientTest, DirectionsAreUnitVectorsAndNeverZero) {
  const Late plane(Transient<Plane>(ZmGePlane({1, 2, 3}, ZmGeVector3d(0, 0, -7))));
  CComPtr<UnitVector> none;

  EXPECT_THAT(plane(L"RootPoint").Object(), IsPoint(1, 2, 3));
  EXPECT_THAT(plane(L"Normal").Object(), IsPoint(0, 0, -1));
  EXPECT_THAT(Transient<UnitVector2d>(ZmGeVector2d(3, 4)), IsPoint(0.6, 0.8));
  EXPECT_HR(MakeTransient(ZmGeVector3d(), &none), E_INVALIDARG);
}

TEST_F(TransientTest, ObjectIsOfTheKindOfItsCurve) {
  const ZmGeCircArc2d circle({1, 2}, 3);
  CComPtr<Circle2d> notFull;

  EXPECT_TRUE(As<Circle2d>(Transient<IDispatch>(circle)));
  // A full circle also answers as an arc, with a sweep of a whole turn.
  EXPECT_EQ(Get(Transient<Arc2d>(circle), &Arc2d::get_SweepAngle), kTwoPi);
  EXPECT_TRUE(As<EllipticalArc2d>(Transient<IDispatch>(ZmGeEllipArc2d({}, {1, 0}, 2, 1, 0, 1))));
  // The two codes differ: a sound arc that is not a full circle lacks the interface asked for,
  // while a radius of 0 makes the value itself invalid.
  EXPECT_HR(MakeTransient(ZmGeCircArc2d({}, 1, 0, 1), &notFull), E_NOINTERFACE);
  EXPECT_HR(MakeTransient(ZmGeCircArc2d({}, 0), &notFull), E_INVALIDARG);
}

TEST_F(TransientTest, ClockwiseArcsReadBackAsTheyWereGiven) {
  // Turning the arc by 0.75 moves its start from 0.25 to 1. The ellipse's start angle is measured
  // from its own axis (1, 1), so it also reads 1.
  ZmGeCircArc2d turned({0, 0}, 2, 0.25, -2);
  turned.transformBy(ZmGeMatrix2d::rotation(0.75));

  for (const auto& arc : {Transient<IDispatch>(turned),
                          Transient<IDispatch>(ZmGeEllipArc2d({}, {1, 1}, 3, 2, 1, -2))}) {
    EXPECT_NEAR(Late(arc)(L"StartAngle").Number(), 1, kTestTolerance);
    EXPECT_EQ(Late(arc)(L"SweepAngle").Number(), -2);
  }
}

TEST_F(TransientTest, SketchCurveYieldsItsCurveInSpace) {
  const auto arc = Transient<IKxGeometryEntity>(ZmGeCircArc2d({1, 0}, 2, 0, -kHalfPi));

  const auto lifted = Transient<IKxGeometryEntity>(*arc->GetGeometryEntity());
  lifted->Transform(ZmGeMatrix3d::rotation(kHalfPi, ZmGeVector3d::kXAxis));

  // The flat arc ends at (1, -2), which the quarter turn about the X axis takes to (1, 0, -2). In
  // space a clockwise arc has a positive sweep about a reversed normal: (0, 0, -1), turned to (0,
  // 1, 0).
  EXPECT_THAT(Get(lifted, &Arc3d::get_EndPoint), IsPoint(1, 0, -2));
  EXPECT_THAT(Get(lifted, &Arc3d::get_Normal), IsPoint(0, 1, 0));
  EXPECT_EQ(Get(lifted, &Arc3d::get_SweepAngle), kHalfPi);
}

TEST_F(TransientTest, BSplineKeepsItsDefinitionAndRefusesABadOne) {
  const auto make = [&](LONG order, const std::vector<double>& poles,
                        const std::vector<double>& weights) {
    return Late(host_)(L"BSplineCurve2d", order, ArrayOf(poles), ArrayOf({0, 0, 0, 1, 1, 1}),
                       ArrayOf(weights));
  };
  const std::vector<double> poles{1, 0, 1, 1, 0, 1};

  // The order is the degree plus one, so three poles of order 3 take six knots. Weights of 1, 1
  // and 2 describe a quarter of the unit circle, hence the length of π / 2.
  const Late quarter = make(3, poles, {1, 1, 2});

  EXPECT_NEAR(quarter(L"Length").Number(), kHalfPi, kTestTolerance);
  EXPECT_THAT(quarter(L"Pole", 2).Object(), IsPoint(1, 1));
  EXPECT_EQ(quarter(L"Weight", 3).Number(), 2);
  EXPECT_HR(quarter(L"Knot", 7).Result(), E_INVALIDARG);
  // Without weights the curve is accepted and is not rational.
  EXPECT_FALSE(make(3, poles, {})(L"IsRational").Flag());
  // Order 2 would need five knots for three poles, not six. The smallest LONG must be refused
  // before arithmetic on it can overflow, and seven numbers do not form pairs.
  EXPECT_HR(make(2, poles, {}).Result(), E_INVALIDARG);
  EXPECT_HR(make(std::numeric_limits<LONG>::min(), poles, {}).Result(), E_INVALIDARG);
  EXPECT_HR(make(3, {1, 0, 1, 1, 0, 1, 5}, {}).Result(), E_INVALIDARG);
}

TEST_F(TransientTest, BSplineInSpaceTakesItsPolesInThrees) {
  const auto make = [&](const std::vector<double>& poles) {
    return Late(host_)(L"BSplineCurve3d", 2, ArrayOf(poles), ArrayOf({0, 0, 1, 1}), ArrayOf({}));
  };
  const Late line = make({0, 0, 0, 3, 4, 12});

  // The length is sqrt(9 + 16 + 144) = 13, and five numbers cannot be split into threes.
  EXPECT_NEAR(line(L"Length").Number(), 13, kTestTolerance);
  EXPECT_THAT(line(L"Pole", 2).Object(), IsPoint(3, 4, 12));
  EXPECT_EQ(line(L"PoleCount").Integer(), 2);
  EXPECT_HR(make({0, 0, 0, 3, 4}).Result(), E_INVALIDARG);
}

TEST_F(TransientTest, ColorKeepsItsBytesAndRefusesWhatIsOutOfRange) {
  const Late color = Late(host_)(L"Color", 255, 127, 1);

  EXPECT_EQ(color(L"Green").Integer(), 127);
  // Opacity is 1 when the call leaves it out. A value outside its range is refused both when it is
  // set later and when the color is made.
  EXPECT_EQ(color(L"Opacity").Number(), 1);
  EXPECT_EQ(color(L"ColorSourceType").Integer(), kExplicitColorSource);
  EXPECT_HR(color.Put(L"Opacity", 1.5), E_INVALIDARG);
  EXPECT_HR(color.Put(L"ColorSourceType", 0), E_INVALIDARG);
  EXPECT_HR(Late(host_)(L"Color", 0, 0, 0, -1).Result(), E_INVALIDARG);
}

}  // namespace
