// The ellipses and elliptical arcs of 3D sketches: how they are listed apart, what they measure
// against the closed forms, how clients reshape them, and how they are seen through occurrences.

#include <cmath>
#include <numbers>

#include "dsgmodel/sketch3d/ellipse3.h"
#include "geomlib/ellip_arc.h"
#include "idl/sketch3d/ellipses.h"
#include "sketch/ellipses3d_scene.h"
#include "support/host_test.h"
#include "support/points.h"
#include "support/transients.h"

namespace {

constexpr double kPi = std::numbers::pi;

// The length of the ellipse x = a cos t, y = b sin t (a >= b) for t from 0 to `angle`.
double EllipseArcLength(double a, double b, double angle) {
  // Needs a >= b, or the root is of a negative number. For radii 3 and 2 it is sqrt(5) / 3, about
  // 0.745.
  const double eccentricity = std::sqrt(1 - (b * b) / (a * a));
  // a E(t | e) measures from the end of the minor axis, so count back from there.
  const double quarter = a * std::comp_ellint_2(eccentricity);
  // At angle 0 both terms are equal and the length is 0; at pi / 2 the second term vanishes and a
  // full quarter is left.
  return quarter - a * std::ellint_2(eccentricity, kPi / 2 - angle);
}

// Lies parallel to the xy plane with the major axis along x. Start and sweep are parameters of the
// ellipse, not angles seen from its centre, and the default sweep makes it whole.
ZmGeEllipArc3d Flat(const ZmGePoint3d& center, double major, double minor, double start = 0,
                    double sweep = 2 * kPi) {
  return {center, ZmGeVector3d::kXAxis, ZmGeVector3d::kYAxis, major, minor, start, sweep};
}

// The variant takes its own reference, so a transient made within the call's argument may be
// passed in directly.
CComVariant Held(IDispatch* object) {
  return CComVariant(object);
}

// A client's object of one kind handed over early-bound as another.
template <class Interface>
Interface* Posing(IUnknown* object) {
  // No QueryInterface takes place, so the pointer still leads to the other object's method table.
  // Just the IUnknown methods may be called through it, which is enough for a receiver that asks
  // for the interface it needs.
  return reinterpret_cast<Interface*>(object);
}

class Ellipses3DTest : public PartTest {
 protected:
  // The drawing helpers work on the model node, not on the automation object.
  RDxSketch3d& Sketch() const { return *NodeOf<RDxSketch3d>(sketch_.Object()); }
  static LONG Count(const Late& collection) { return collection(L"Count").Integer(); }
  static bool Same(const Late& a, const Late& b) { return IsSameObject(a.Object(), b.Object()); }

  const Late sketch_ = Late(part_.Script())(L"Sketches3D")(L"Add");
  const Late ellipses_ = sketch_(L"SketchEllipses3D");
  const Late arcs_ = sketch_(L"SketchEllipticalArcs3D");
};

TEST_F(Ellipses3DTest, ListsEllipsesAndArcsApartAndMeasuresThem) {
  EXPECT_EQ(ellipses_(L"Type").Integer(), 0x500D400);
  EXPECT_EQ(arcs_(L"Type").Integer(), 0x500D500);
  EXPECT_EQ(Count(ellipses_), 0);
  EXPECT_HR(ellipses_(L"Item", 1).Result(), E_INVALIDARG);

  DrawEllipse3d(Sketch(), Flat({1, 2, 3}, 3, 2));
  DrawEllipticalArc3d(Sketch(), Flat({0, 0, 0}, 3, 2, 0, kPi / 2));
  EXPECT_EQ(Count(ellipses_), 1);
  EXPECT_EQ(Count(arcs_), 1);
  // The ellipse, the arc and the arc's two end points. The whole ellipse brings no points of its
  // own.
  EXPECT_EQ(Count(sketch_(L"SketchEntities3D")), 4);
  EXPECT_EQ(Count(sketch_(L"SketchCircles3D")), 0);
  EXPECT_HR(ellipses_(L"Item", 2).Result(), E_INVALIDARG);

  const Late ellipse = ellipses_(L"Item", 1);
  EXPECT_EQ(ellipse(L"Type").Integer(), 0x500D000);
  // The area is pi * 3 * 2.
  EXPECT_DOUBLE_EQ(ellipse(L"Area").Number(), 6 * kPi);
  // Four equal quarters, each measured by the closed form above.
  EXPECT_NEAR(ellipse(L"Length").Number(), 4 * EllipseArcLength(3, 2, kPi / 2), 1e-6);
  EXPECT_DOUBLE_EQ(ellipse(L"MajorRadius").Number(), 3.0);
  EXPECT_DOUBLE_EQ(ellipse(L"MinorRadius").Number(), 2.0);
  EXPECT_THAT(ellipse(L"Center"), IsPoint(1, 2, 3));
  EXPECT_THAT(ellipse(L"Geometry")(L"Center"), IsPoint(1, 2, 3));
  EXPECT_DOUBLE_EQ(ellipse(L"Geometry")(L"MinorRadius").Number(), 2.0);
  EXPECT_DOUBLE_EQ(ellipse(L"MajorAxisVector")(L"X").Number(), 1.0);
  EXPECT_TRUE(Same(ellipse(L"Parent"), sketch_));
  // Around (1, 2, 3) the radii reach from -2 to 4 in x and from 0 to 4 in y. The box is expected
  // 1e-8 further in on every side, which in the flat z direction puts its minimum slightly above
  // its maximum.
  EXPECT_THAT(ellipse(L"RangeBox")(L"MinPoint"), IsPoint(-2 + 1e-8, 0 + 1e-8, 3 + 1e-8));
  EXPECT_THAT(ellipse(L"RangeBox")(L"MaxPoint"), IsPoint(4 - 1e-8, 4 - 1e-8, 3 - 1e-8));

  const Late arc = arcs_(L"Item", 1);
  EXPECT_EQ(arc(L"Type").Integer(), 0x500D100);
  EXPECT_NEAR(arc(L"Length").Number(), EllipseArcLength(3, 2, kPi / 2), 1e-6);
  EXPECT_DOUBLE_EQ(arc(L"StartAngle").Number(), 0.0);
  EXPECT_NEAR(arc(L"SweepAngle").Number(), kPi / 2, 1e-12);
  // Parameter 0 is the end of the major axis, and pi / 2 the end of the minor one, (0, 2, 0).
  EXPECT_THAT(arc(L"StartSketchPoint")(L"Geometry"), IsPoint(3, 0, 0));
  EXPECT_THAT(arc(L"EndPoint")(L"Geometry"), IsPoint(0, 2, 0));
  EXPECT_EQ(Count(arc(L"EndSketchPoint")(L"AttachedCurves")), 1);
  EXPECT_TRUE(Same(arc(L"EndSketchPoint")(L"AttachedEntities")(L"Item", 1), arc));
}

// The angles are those of the end points as seen from the centre; the parameters of the shape
// that the geometry hands out are another thing on an ellipse that is no circle.
TEST_F(Ellipses3DTest, ArcAnglesAreThoseOfTheEndPointsAboutTheNormal) {
  // The first two values are the parameters that build the arc, the last two the angles that it
  // must report.
  struct Case {
    double start;
    double sweep;
    double startAngle;
    double sweepAngle;
  };
  // On a circle of radius 2 the point and parameter angles agree.
  const Case cases[] = {
      {0, kPi / 2, 0, kPi / 2},
      {0, 3 * kPi / 2, 0, 3 * kPi / 2},
      {kPi, kPi, kPi, kPi},
      {kPi / 2, kPi, kPi / 2, kPi},
  };
  for (const Case& test : cases) {
    const ZmGeEllipArc3d shape(ZmGePoint3d(), ZmGeVector3d::kXAxis, ZmGeVector3d::kYAxis, 2, 2,
                               test.start, test.sweep);
    DrawEllipticalArc3d(Sketch(), shape);
    // Each round adds one more arc, and the newest is the last in the list.
    const Late arc = arcs_(L"Item", Count(arcs_));
    EXPECT_NEAR(arc(L"StartAngle").Number(), test.startAngle, 1e-12) << test.start;
    EXPECT_NEAR(arc(L"SweepAngle").Number(), test.sweepAngle, 1e-12) << test.sweep;
  }

  // Parameter pi/4 on an ellipse of radii 3 and 1 lies at atan(1/3) as seen from the centre.
  DrawEllipticalArc3d(Sketch(), Flat({0, 0, 0}, 3, 1, kPi / 4, kPi / 2));
  // The arc starts at (3, 1) / sqrt(2) and ends at the mirror image (-3, 1) / sqrt(2). Seen from
  // the centre that is atan(1/3), about 0.32, to pi minus as much, so the sweep is about 2.50,
  // although the parameters sweep only pi / 2.
  const Late flat = arcs_(L"Item", Count(arcs_));
  EXPECT_NEAR(flat(L"StartAngle").Number(), std::atan(1.0 / 3.0), 1e-12);
  EXPECT_NEAR(flat(L"SweepAngle").Number(), kPi - 2 * std::atan(1.0 / 3.0), 1e-12);
  EXPECT_NEAR(flat(L"Geometry")(L"StartAngle").Number(), kPi / 4, 1e-12);
  EXPECT_NEAR(flat(L"Geometry")(L"SweepAngle").Number(), kPi / 2, 1e-12);

  // Parameters from 5 round to 1 sweep across the major axis.
  DrawEllipticalArc3d(Sketch(), Flat({0, 0, 0}, 3, 1, 5, 1 + 2 * kPi - 5));
  const Late across = arcs_(L"Item", Count(arcs_));
  // The end parameter 1 is counted as 1 + 2 pi, which gives a sweep of about 2.28. A plain 1 - 5
  // would be negative.
  EXPECT_NEAR(across(L"Geometry")(L"SweepAngle").Number(), 1 + 2 * kPi - 5, 1e-12);
}

TEST_F(Ellipses3DTest, ClientsReshapeThemFromTransientsAndUndo) {
  DrawEllipse3d(Sketch(), Flat({0, 0, 0}, 3, 2));
  DrawEllipticalArc3d(Sketch(), Flat({0, 0, 0}, 3, 2, 0, kPi / 2));
  const Late ellipse = ellipses_(L"Item", 1);
  const Late arc = arcs_(L"Item", 1);

  // Both axes and the centre change as well as the radii, so that each reading below can tell the
  // new shape from the old.
  const ZmGeEllipArc3d tall({0, 0, 5}, ZmGeVector3d::kZAxis, ZmGeVector3d::kXAxis, 4, 2);
  ASSERT_OK(ellipse.Put(L"Geometry", Held(Transient<Ellipse3d>(tall))));
  EXPECT_DOUBLE_EQ(ellipse(L"MajorRadius").Number(), 4.0);
  EXPECT_DOUBLE_EQ(ellipse(L"MinorRadius").Number(), 2.0);
  EXPECT_THAT(ellipse(L"Center"), IsPoint(0, 0, 5));
  EXPECT_DOUBLE_EQ(ellipse(L"MajorAxisVector")(L"Z").Number(), 1.0);
  EXPECT_DOUBLE_EQ(ellipse(L"Area").Number(), 8 * kPi);

  const CComPtr<Point> point = Transient<Point>(ZmGePoint3d(1, 2, 3));
  // Called early-bound, so that an object of the wrong kind arrives as it is. The ellipse refuses
  // it with E_FAIL, the arc with E_INVALIDARG.
  EXPECT_HR(As<SketchEllipse3D>(ellipse.Object())->put_Geometry(Posing<Ellipse3d>(point)), E_FAIL);
  EXPECT_HR(As<SketchEllipticalArc3D>(arc.Object())->put_Geometry(Posing<EllipticalArc3d>(point)),
            E_INVALIDARG);
  // The default sweep makes this a whole turn, which an arc does not accept.
  EXPECT_HR(arc.Put(L"Geometry", Held(Transient<EllipticalArc3d>(Flat({0, 0, 0}, 3, 2)))),
            E_INVALIDARG);

  // The arc's points go to the new ends, and the arc follows a point moved along its ellipse.
  const ZmGeEllipArc3d half = Flat({0, 0, 1}, 3, 2, 0, kPi);
  ASSERT_OK(arc.Put(L"Geometry", Held(Transient<EllipticalArc3d>(half))));
  // Parameter pi on the new shape is the far end of the major axis.
  EXPECT_THAT(arc(L"EndSketchPoint")(L"Geometry"), IsPoint(-3, 0, 1));
  EXPECT_NEAR(arc(L"Length").Number(), 2 * EllipseArcLength(3, 2, kPi / 2), 1e-6);
  const CComVariant at = Held(Transient<Point>(ZmGePoint3d(0, -2, 1)));
  ASSERT_OK(arc(L"EndSketchPoint")(L"MoveTo", at).Result());
  // The point moves on to (0, -2, 1), which is three quarters of the way round, so the length is
  // three quarter arcs.
  EXPECT_NEAR(arc(L"SweepAngle").Number(), 3 * kPi / 2, 1e-12);
  EXPECT_NEAR(arc(L"Length").Number(), 3 * EllipseArcLength(3, 2, kPi / 2), 1e-6);

  // One step each for the ellipse's new shape, the arc's new shape and the moved point. The
  // refused calls above must have left no step, or this would not get back to the start.
  for (int step = 0; step < 3; ++step) {
    ASSERT_OK(part_->Undo());
  }
  EXPECT_DOUBLE_EQ(ellipse(L"MajorRadius").Number(), 3.0);
  EXPECT_THAT(arc(L"EndSketchPoint")(L"Geometry"), IsPoint(0, 2, 0));

  ASSERT_OK(ellipse(L"Delete").Result());
  EXPECT_EQ(Count(ellipses_), 0);
  EXPECT_HR(ellipse(L"Length").Result(), E_FAIL);
  // A deleted ellipse still knows its type, while its measures fail.
  EXPECT_EQ(ellipse(L"Type").Integer(), 0x500D000);
  ASSERT_OK(arc(L"Delete").Result());
  // The arc takes its two end points with it; they return with the first undo, and the ellipse
  // with the second.
  EXPECT_EQ(Count(sketch_(L"SketchPoints3D")), 0);
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  EXPECT_DOUBLE_EQ(ellipse(L"Area").Number(), 6 * kPi);
  EXPECT_EQ(Count(sketch_(L"SketchPoints3D")), 2);
}

TEST_F(Ellipses3DTest, ProfilesTakeThemWithTheirKindsOfCurve) {
  DrawEllipse3d(Sketch(), Flat({0, 0, 0}, 3, 2));
  // Five units above the ellipse, so the two never touch and must become separate paths.
  DrawEllipticalArc3d(Sketch(), Flat({0, 0, 5}, 3, 2, 0, kPi));
  const Late profile = sketch_(L"Profiles3D")(L"AddFromSketch");
  ASSERT_OK(profile.Result());
  ASSERT_EQ(Count(profile), 2);
  for (LONG path = 1; path <= 2; ++path) {
    const Late step = profile(L"Item", path)(L"Item", 1);
    // The order of the paths is not assumed. Each path is recognized by its curve, and the
    // expected type and closedness follow from that.
    const bool whole = Same(step(L"SketchEntity"), ellipses_(L"Item", 1));
    EXPECT_EQ(step(L"CurveType").Integer(), whole ? 0x1406 : 0x1407);
    EXPECT_EQ(profile(L"Item", path)(L"Closed").Flag(), whole);
  }
}

TEST_F(Ellipses3DTest, ThroughAnOccurrenceShapesMoveAndSizesStay) {
  DrawEllipse3d(Sketch(), Flat({0, 0, 0}, 3, 2));
  DrawEllipticalArc3d(Sketch(), Flat({0, 0, 0}, 3, 2, 0, kPi / 2));
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 10, 0, 0);
  const Late sketch(ProxyOf<IDispatch>(sketch_.Object(), occurrence));
  const Late ellipse = sketch(L"SketchEllipses3D")(L"Item", 1);
  const Late arc = sketch(L"SketchEllipticalArcs3D")(L"Item", 1);

  EXPECT_EQ(ellipse(L"Type").Integer(), 0x500D070);
  EXPECT_EQ(arc(L"Type").Integer(), 0x500D170);
  // The proxy leads back to the same native object that the part's own list gives.
  EXPECT_TRUE(Same(ellipse(L"NativeObject"), ellipses_(L"Item", 1)));
  EXPECT_TRUE(Same(arc(L"NativeObject"), arcs_(L"Item", 1)));
  EXPECT_THAT(ellipse(L"Center"), IsPoint(10, 0, 0));
  EXPECT_THAT(ellipse(L"Geometry")(L"Center"), IsPoint(10, 0, 0));
  EXPECT_THAT(arc(L"Geometry")(L"Center"), IsPoint(10, 0, 0));
  // The native start (3, 0, 0) is moved by the 10 of the placement, while radii, sweep and length
  // below are read unchanged.
  EXPECT_THAT(arc(L"StartSketchPoint")(L"Geometry"), IsPoint(13, 0, 0));
  EXPECT_DOUBLE_EQ(ellipse(L"MajorRadius").Number(), 3.0);
  EXPECT_NEAR(arc(L"SweepAngle").Number(), kPi / 2, 1e-12);
  EXPECT_NEAR(ellipse(L"Length").Number(), 4 * EllipseArcLength(3, 2, kPi / 2), 1e-6);

  // Turned a quarter about Z, the shapes turn, while the major axis and the angles stay the
  // sketch's own.
  const CComPtr<ComponentOccurrence> turned =
      assembly.Place(part_, ZmGeMatrix3d::rotation(kPi / 2, ZmGeVector3d::kZAxis));
  const Late turnedSketch(ProxyOf<IDispatch>(sketch_.Object(), turned));
  const Late turnedEllipse = turnedSketch(L"SketchEllipses3D")(L"Item", 1);
  const Late turnedArc = turnedSketch(L"SketchEllipticalArcs3D")(L"Item", 1);
  // The quarter turn takes the x axis to the y axis in the geometry, but MajorAxisVector still
  // gives the native direction. The start point turns with the geometry, from (3, 0, 0) to (0, 3,
  // 0).
  EXPECT_THAT(turnedEllipse(L"Geometry")(L"MajorAxis"), IsPoint(0, 1, 0));
  EXPECT_THAT(turnedEllipse(L"MajorAxisVector"), IsPoint(1, 0, 0));
  EXPECT_THAT(turnedArc(L"StartSketchPoint")(L"Geometry"), IsPoint(0, 3, 0));
  EXPECT_DOUBLE_EQ(turnedArc(L"StartAngle").Number(), 0.0);
  EXPECT_NEAR(turnedArc(L"SweepAngle").Number(), kPi / 2, 1e-12);

  // The client's own transient stays where it was; only the copy is brought into the part.
  const CComPtr<Ellipse3d> moved = Transient<Ellipse3d>(Flat({10, 0, 4}, 5, 1));
  // A shape put through an occurrence is given in the assembly's space. Taking off the placement's
  // 10 turns the centre (10, 0, 4) into (0, 0, 4) in the part, and reading it through the
  // occurrence adds the 10 again.
  ASSERT_OK(ellipse.Put(L"Geometry", Held(moved)));
  EXPECT_THAT(Late(moved.p)(L"Center"), IsPoint(10, 0, 4));
  EXPECT_THAT(ellipses_(L"Item", 1)(L"Center"), IsPoint(0, 0, 4));
  EXPECT_THAT(ellipse(L"Center"), IsPoint(10, 0, 4));
  const CComPtr<EllipticalArc3d> piece = Transient<EllipticalArc3d>(Flat({10, 0, 0}, 3, 2, 0, 1));
  // The arc follows the same rule: its centre comes to the part's origin, and its sweep of 1 is
  // untouched by the move.
  ASSERT_OK(arc.Put(L"Geometry", Held(piece)));
  EXPECT_THAT(Late(piece.p)(L"Center"), IsPoint(10, 0, 0));
  EXPECT_THAT(arcs_(L"Item", 1)(L"Geometry")(L"Center"), IsPoint(0, 0, 0));
  EXPECT_NEAR(arcs_(L"Item", 1)(L"Geometry")(L"SweepAngle").Number(), 1.0, 1e-12);
}

}  // namespace
