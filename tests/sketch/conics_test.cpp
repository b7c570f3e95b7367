/*
 * Creates, reads, edits and undoes circles, arcs, ellipses and elliptical arcs in a 2D sketch, and
 * rounds corners with fillets. The fixture fetches each collection by name and compares angles and
 * points within a tolerance. Angles are in radians, and the sign of a sweep gives its direction.
 * The sketch lies at Z 3, so 3D geometry repeats the 2D coordinates with that height. Refused
 * calls are followed by a count of the sketch's entities or a second read of the value, to show
 * that nothing changed.
 */
#include <cmath>
#include <limits>

#include "dsgmodel/sketch/block.h"
#include "dsgmodel/sketch/conic2.h"
#include "geomlib/nurb_curve.h"
#include "idl/sketch/arcs.h"
#include "idl/sketch/ellipses.h"
#include "sketch/sketch_test.h"

namespace {

// Comparisons such as less than or greater than are false for a NaN, so a plain range test can let
// it slip through; the refusal tests pass it as an angle for that reason.
constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();

class SketchConicsTest : public SketchTest {
 protected:
  Late Arcs() const { return Late(sketch_)(L"SketchArcs"); }
  Late Circles() const { return Late(sketch_)(L"SketchCircles"); }
  Late Ellipses() const { return Late(sketch_)(L"SketchEllipses"); }
  Late EllipticalArcs() const { return Late(sketch_)(L"SketchEllipticalArcs"); }

  static CComPtr<Vector2d> Along(double x, double y) {
    return Transient<Vector2d>(ZmGeVector2d(x, y));
  }

  // Gives the position of the named sketch point of a curve, not the sketch point itself, so it
  // suits a comparison of coordinates.
  static CComPtr<IDispatch> Where(const Late& curve, const wchar_t* point) {
    return curve(point)(L"Geometry").Object();
  }

  static void ExpectAngles(const Late& arc, double start, double sweep) {
    EXPECT_NEAR(arc(L"StartAngle").Number(), start, kTestTolerance);
    EXPECT_NEAR(arc(L"SweepAngle").Number(), sweep, kTestTolerance);
  }
};

TEST_F(SketchConicsTest, CircleIsListedResizedAndDeleted) {
  const auto center = AddPoint(1, 1);
  // The centre given is a point of the sketch, so the circle takes up that very point and makes no
  // copy of it.
  const Late circle = Circles()(L"AddByCenterRadius", center, 0.5);

  EXPECT_EQ(circle(L"Type").Integer(), 0x5003500);
  EXPECT_TRUE(IsSameObject(Circles()(L"Item", 1).Object(), circle.Object()));
  EXPECT_TRUE(IsSameObject(circle(L"CenterSketchPoint").Object(), center));
  EXPECT_EQ(Arcs()(L"Count").Integer(), 0);
  EXPECT_NEAR(circle(L"Area").Number(), kPi / 4, kTestTolerance);
  EXPECT_THAT(circle(L"Geometry3d")(L"Center").Object(), IsPoint(1, 1, 3));

  EXPECT_HR(circle.Put(L"Radius", 0.0), E_INVALIDARG);
  ASSERT_OK(circle.Put(L"Radius", 2.0));
  EXPECT_NEAR(circle(L"Length").Number(), 4 * kPi, kTestTolerance);
  // The radius of 0 was refused without leaving a step, so one Undo goes from 2 back to 0.5.
  ASSERT_OK(Late(part_.Script())(L"Undo").Result());
  EXPECT_EQ(circle(L"Geometry")(L"Radius").Number(), 0.5);

  ASSERT_OK(circle(L"Delete").Result());
  EXPECT_HR(circle(L"Radius").Result(), E_FAIL);
  EXPECT_EQ(Circles()(L"Count").Integer(), 0);
}

TEST_F(SketchConicsTest, ArcReadsBackItsAngles) {
  // The start is reported within one turn, so -1 reads as 2 * pi - 1. A start of 0 with a
  // clockwise sweep reads as 2 * pi, from which the sweep of -pi / 2 runs down to 3 * pi / 2. The
  // sweep keeps its sign.
  const struct {
    double start, sweep, reportedStart;
  } cases[] = {{1, 2, 1}, {5, 3, 5}, {1, -2, 1}, {-1, 6, kTwoPi - 1}, {0, -kHalfPi, kTwoPi}};

  for (const auto& [start, sweep, reportedStart] : cases) {
    SCOPED_TRACE(testing::Message() << start << " by " << sweep);
    const Late arc = Arcs()(L"AddByCenterStartSweepAngle", At(1, 2), 2.0, start, sweep);
    // The end is worked out here apart from the arc, as the centre plus 2 in the direction of
    // start + sweep; for 1 by 2 that is the angle 3.
    const ZmGePoint2d end = ZmGePoint2d(1, 2) + ZmGeVector2d::atAngle(start + sweep) * 2;

    ExpectAngles(arc, reportedStart, sweep);
    EXPECT_NEAR(arc(L"Length").Number(), 2 * std::abs(sweep), kTestTolerance);
    EXPECT_THAT(Where(arc, L"EndSketchPoint"), IsPoint(end));
    EXPECT_THAT(arc(L"Geometry3d")(L"EndPoint").Object(), IsPoint(end.x, end.y, 3));
  }
}

TEST_F(SketchConicsTest, FreeEndOfAnArcIsTakenToTheRadiusOfTheOther) {
  // Both points are loose, so the start sets the radius at 2 and the end at (0, 5) is pulled in to
  // (0, 2).
  const Late byStart = Arcs()(L"AddByCenterStartEndPoint", At(0, 0), At(2, 0), At(0, 5));
  EXPECT_THAT(Where(byStart, L"EndSketchPoint"), IsPoint(0, 2));

  const auto end = AddPoint(0, 5);
  // The end is now a point of the sketch and must stay put, so it sets the radius at 5 and the
  // loose start moves instead. The last argument turns the arc clockwise, three quarters of the
  // way round.
  const Late byEnd = Arcs()(L"AddByCenterStartEndPoint", At(0, 0), At(2, 0), end, false);
  EXPECT_TRUE(IsSameObject(byEnd(L"EndSketchPoint").Object(), end));
  EXPECT_EQ(byEnd(L"Radius").Number(), 5);
  ExpectAngles(byEnd, kTwoPi, -3 * kHalfPi);
}

TEST_F(SketchConicsTest, ThreePointsGiveAnArcOrACircle) {
  // The arc runs from the left over the top to the right, so it starts at pi and sweeps -pi. The
  // circle below has a right angle at the origin, so its centre is the middle of the side from (6,
  // 0) to (0, 8).
  const Late arc = Arcs()(L"AddByThreePoints", At(0, 1), At(1, 2), At(2, 1));
  EXPECT_THAT(Where(arc, L"CenterSketchPoint"), IsPoint(1, 1));
  ExpectAngles(arc, kPi, -kPi);

  const Late circle = Circles()(L"AddByThreePoints", At(0, 0), At(6, 0), At(0, 8));
  EXPECT_THAT(Where(circle, L"CenterSketchPoint"), IsPoint(3, 4));
  EXPECT_NEAR(circle(L"Radius").Number(), 5, kTestTolerance);
}

TEST_F(SketchConicsTest, DegenerateConicsAreRefusedWithNothingCreated) {
  // These two points of the sketch lie 1 and 2 from the origin. Neither can be moved to suit the
  // other, so an arc between them is refused. With (3, 0) as a loose end the radius would fit, but
  // start and end would fall together.
  const auto inner = AddPoint(1, 0);
  const auto outer = AddPoint(0, 2);
  const auto origin = At(0, 0);
  const Late refusals[] = {
      Circles()(L"AddByCenterRadius", origin, -1.0),
      Circles()(L"AddByCenterRadius", origin, 1e-30),
      Circles()(L"AddByThreePoints", origin, At(1, 1), At(2, 2)),
      Arcs()(L"AddByThreePoints", origin, At(1, 1), origin),
      Arcs()(L"AddByCenterStartEndPoint", origin, inner, outer),
      Arcs()(L"AddByCenterStartEndPoint", origin, inner, At(3, 0)),
      Arcs()(L"AddByCenterStartSweepAngle", origin, 1.0, 0.0, -kTwoPi),
      Arcs()(L"AddByCenterStartSweepAngle", origin, 1.0, kNoNumber, 1.0),
      Ellipses()(L"Add", origin, Along(0, 0), 2.0, 1.0),
      Ellipses()(L"Add", origin, Along(1, 0), -2.0, 1.0),
      EllipticalArcs()(L"Add", origin, Along(1, 0), 2.0, 1.0, 0.0, 0.0),
      EllipticalArcs()(L"Add", origin, Along(1, 0), 2.0, 1.0, kNoNumber, 1.0),
  };

  for (const Late& refusal : refusals) {
    EXPECT_HR(refusal.Result(), E_INVALIDARG) << "in row " << &refusal - refusals;
  }
  // A sketch point where the axis vector is due is an object of the wrong kind, so it gives E_FAIL
  // and stands apart from the rows above.
  EXPECT_HR(Ellipses()(L"Add", origin, inner, 2.0, 1.0).Result(), E_FAIL);
  // The two entities are the points added at the top of the test.
  EXPECT_EQ(Late(sketch_)(L"SketchEntities")(L"Count").Integer(), 2);
}

// A size whose measures cannot be held is refused as one of no size is, in an edit too; a large
// one whose measures can is taken and measured.
TEST_F(SketchConicsTest, SizesThatCannotBeHeldAreRefused) {
  const auto origin = At(0, 0);
  const Late fit = Late(host_)(L"NewCollection");
  ASSERT_OK(fit(L"Add", At(-1e308, 0)).Result());
  ASSERT_OK(fit(L"Add", At(1e308, 0)).Result());
  const ZmGeNurbDefinition<2> wide{1, {{-1e308, 0}, {1e308, 0}}, {0, 0, 1, 1}, {}, false};
  // A shape whose poles span more than can be held is no shape at all.
  CComPtr<BSplineCurve2d> shape;
  EXPECT_HR(MakeTransient(ZmGeNurbCurve2d(wide), &shape), E_INVALIDARG);
  // A double ends near 1.8e308. A radius of 1e308 has a circumference beyond that, and 1e300 has
  // one that fits but an area that does not. The circle at X 1.75e308 is small enough itself but
  // reaches out to 1.85e308, and the line is 2e308 long.
  const Late refusals[] = {
      Circles()(L"AddByCenterRadius", origin, 1e308),
      Circles()(L"AddByCenterRadius", origin, 1e300),
      Circles()(L"AddByCenterRadius", At(1.75e308, 0), 1e307),
      Arcs()(L"AddByCenterStartSweepAngle", origin, 1e308, 0.0, 1.0),
      Ellipses()(L"Add", origin, Along(1, 0), 1e308, 1.0),
      EllipticalArcs()(L"Add", origin, Along(1, 0), 2.0, 1e308, 0.0, 1.0),
      Late(sketch_)(L"SketchLines")(L"AddByTwoPoints", At(-1e308, 0), At(1e308, 0)),
      Late(sketch_)(L"SketchSplines")(L"Add", fit),
      Late(sketch_)(L"SketchControlPointSplines")(L"Add", fit),
  };
  for (const Late& refusal : refusals) {
    EXPECT_HR(refusal.Result(), E_INVALIDARG) << "in row " << &refusal - refusals;
  }
  EXPECT_EQ(Late(sketch_)(L"SketchEntities")(L"Count").Integer(), 0);

  // The area is pi * 1e300, which still fits. The measures are divided by their scale before the
  // comparison, since a fixed tolerance means nothing at such sizes.
  const Late circle = Circles()(L"AddByCenterRadius", origin, 1e150);
  ASSERT_OK(circle.Result());
  EXPECT_NEAR(circle(L"Length").Number() / 1e150, kTwoPi, kTestTolerance);
  EXPECT_NEAR(circle(L"Area").Number() / 1e300, kPi, kTestTolerance);
  EXPECT_HR(circle.Put(L"Radius", 1e300), E_INVALIDARG);
  EXPECT_EQ(circle(L"Radius").Number(), 1e150);
}

TEST_F(SketchConicsTest, FilletRoundsACornerAndCutsItsLines) {
  const auto bottom = AddLine(0, 0, 4, 0);
  const auto side = AddLine(EndOf(bottom), At(4, 3));
  // The radius may be a number or a text, and the first pick varies, so one lambda serves the
  // refusals and the good call.
  const auto fillet = [&](const auto& radius, IDispatch* pick) {
    return Arcs()(L"AddByFillet", bottom, side, radius, pick, At(4, 2));
  };
  // At a right angle a radius of 3.5 would cut 3.5 from the side, which is 3 long.
  EXPECT_HR(fillet(3.5, At(1, 0)).Result(), E_INVALIDARG);
  EXPECT_HR(fillet(L"no length", At(1, 0)).Result(), E_INVALIDARG);
  EXPECT_HR(fillet(1.0, StartOf(bottom)).Result(), E_FAIL);

  // The arc touches the lines at (2.5, 0) and (4, 1.5), so it starts straight below its centre, at
  // 3 * pi / 2, and sweeps a quarter turn. The five points left are two far ends, two tangent
  // points and the centre.
  const Late arc = fillet(1.5, At(1, 0));

  EXPECT_THAT(Where(arc, L"CenterSketchPoint"), IsPoint(2.5, 1.5));
  ExpectAngles(arc, 3 * kHalfPi, kHalfPi);
  EXPECT_TRUE(IsSameObject(EndOf(bottom), StartOf(arc.Object())));
  EXPECT_TRUE(IsSameObject(StartOf(side), EndOf(arc.Object())));
  EXPECT_EQ(CountOf(Points()), 5) << "the corner is gone";
}

TEST_F(SketchConicsTest, FilletJoinsALineToTheInsideOfAnArc) {
  const auto line = AddLine(0, 0, 4, 0);
  const Late rim = Arcs()(L"AddByCenterStartSweepAngle", At(0, 0), 8.0, 0.0, kHalfPi);

  // A circle of radius 3 that rests on the line has its centre at Y 3. To touch the rim of radius
  // 8 from inside it must lie 8 - 3 = 5 from the origin, which gives X 4. It meets the rim at (4,
  // 3) * 8 / 5 = (6.4, 4.8), and the rim keeps the part up to (0, 8) where it was picked.
  const Late arc = Arcs()(L"AddByFillet", line, rim, L"30 mm", At(1, 0), At(1, 8));

  EXPECT_THAT(Where(arc, L"CenterSketchPoint"), IsPoint(4, 3));
  EXPECT_THAT(Where(rim, L"StartSketchPoint"), IsPoint(6.4, 4.8));
  EXPECT_THAT(Where(rim, L"EndSketchPoint"), IsPoint(0, 8));
}

TEST_F(SketchConicsTest, EllipseChangesOneAxisValueAtATime) {
  // The axis vector gives a direction and not a size: a length of 7 still leaves the major radius
  // at 2, and the axis reads back with length 1.
  const Late ellipse = Ellipses()(L"Add", At(1, 2), Along(0, 7), 2.0, 1.0);
  EXPECT_EQ(EllipticalArcs()(L"Count").Integer(), 0);
  EXPECT_NEAR(ellipse(L"Area").Number(), kTwoPi, kTestTolerance);
  EXPECT_NEAR(ellipse(L"Length").Number(), 9.688448220548, kTestTolerance);

  ASSERT_OK(ellipse.Put(L"MinorRadius", 1.5));
  EXPECT_THAT(ellipse(L"MajorAxisVector").Object(), IsPoint(0, 1));
  ASSERT_OK(ellipse.Put(L"MajorAxisVector", Along(-3, 0)));
  EXPECT_HR(ellipse.Put(L"MajorRadius", 0.0), E_INVALIDARG);

  EXPECT_EQ(ellipse(L"MajorRadius").Number(), 2);
  EXPECT_EQ(ellipse(L"Geometry")(L"MinorRadius").Number(), 1.5);
  EXPECT_THAT(ellipse(L"Geometry3d")(L"MajorAxis").Object(), IsPoint(-1, 0, 0));
}

TEST_F(SketchConicsTest, EllipticalArcKeepsItsPolarAnglesAndDragsItsNeighbours) {
  // An elliptical arc given as 1 by -0.5 reads back from its other end, as 0.5 by 0.5.
  ExpectAngles(EllipticalArcs()(L"Add", At(0, 0), Along(1, 0), 4.0, 1.0, 1.0, -0.5), 0.5, 0.5);

  const Late arc = EllipticalArcs()(L"Add", At(1, 1), Along(3, 4), 2.0, 1.0, 0.0, 2.0);
  const auto line = AddLine(StartOf(arc.Object()), At(9, 9));
  // The axis (3, 4) has the direction (0.6, 0.8), so the start moves to (1, 1) + 5 * (0.6, 0.8) =
  // (4, 5). The line shares that start point and goes with it, while the angles and the minor
  // radius stay.
  ASSERT_OK(arc.Put(L"MajorRadius", 5.0));

  ExpectAngles(arc, 0, 2);
  EXPECT_EQ(arc(L"MinorRadius").Number(), 1);
  EXPECT_THAT(Where(arc, L"CenterSketchPoint"), IsPoint(1, 1));
  EXPECT_THAT(Late(line)(L"Geometry")(L"StartPoint").Object(), IsPoint(4, 5));
}

TEST_F(SketchConicsTest, ArcsOfAMirroredBlockRunClockwiseAndCannotBeEdited) {
  part_.Edit([&] {
    auto* block = RDxPlanarSketch::Create<RDxSketchRigidSetDef>(part_.Fragment());
    RDxPoint2* center = block->AddCurvePoint({0, 0});
    RDxPoint2* start = block->AddCurvePoint({2, 0});
    block->Add<RDxArc2>(center, RDxArcEnds{start, block->AddCurvePoint({0, 2})});
    block->Add<RDxEllipticArc2>(center, RDxEllipseAxes{ZmGeVector2d::kXAxis, 2, 1},
                                RDxArcEnds{start, block->AddCurvePoint({0, 1})});
    // The reflection turns X over, so the arc that ran from angle 0 to pi / 2 now runs from pi to
    // pi / 2. The ellipse's angles count from its major axis, which is mirrored too, so its start
    // is the 0 that a clockwise sweep reports as 2 * pi.
    node_->Add<RDxRigidSetInstance2>(block, ZmGeMatrix2d::reflection({0, 0}, {1, 0}));
  });

  ExpectAngles(Arcs()(L"Item", 1), kPi, -kHalfPi);
  ExpectAngles(EllipticalArcs()(L"Item", 1), kTwoPi, -kHalfPi);
  EXPECT_HR(EllipticalArcs()(L"Item", 1).Put(L"MajorRadius", 3.0), E_UNEXPECTED);
}

TEST_F(SketchConicsTest, ProxyOfAnArcIsPlacedByItsOccurrence) {
  const Late arc = Arcs()(L"AddByCenterStartSweepAngle", At(1, 2), 1.0, 0.0, 1.0);
  const TestDocument assembly = NewAssembly();

  // The occurrence is placed 10 along X, so the centre (1, 2) at height 3 is seen at (11, 2, 3),
  // and NativeObject leads back to the arc in the part.
  const Late proxy(ProxyOf<SketchArcProxy>(arc.Object(), assembly.Place(part_, 10, 0, 0)));

  EXPECT_EQ(proxy(L"Type").Integer(), 0x5003270);
  EXPECT_EQ(proxy(L"CenterSketchPoint")(L"Type").Integer(), kSketchPointProxyObject);
  EXPECT_THAT(proxy(L"Geometry3d")(L"Center").Object(), IsPoint(11, 2, 3));
  EXPECT_TRUE(IsSameObject(proxy(L"NativeObject").Object(), arc.Object()));
}

}  // namespace
