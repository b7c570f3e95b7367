// The control-point splines of 3D sketches: their polygon, the shape it gives, the control points
// that go in at a parameter, the turn into a spline through fit points, and occurrences.

#include <initializer_list>

#include "dsgmodel/sketch3d/spline3.h"
#include "geomlib/nurb_curve.h"
#include "idl/sketch3d/splines.h"
#include "support/host_test.h"
#include "support/points.h"
#include "support/transients.h"

namespace {

// Wraps a transient point as an IDispatch variant, the form in which the late-bound calls here
// take their arguments. The variant adds its own reference, so the smart pointer that made the
// point may end with this statement.
CComVariant At(double x, double y, double z) {
  return CComVariant(static_cast<IDispatch*>(Transient<Point>(ZmGePoint3d(x, y, z)).p));
}

class ControlPointSplines3DTest : public PartTest {
 protected:
  // Works for the splines, lines and points alike, because Count is looked up by name at run time.
  static LONG Count(const Late& collection) { return collection(L"Count").Integer(); }
  static bool Same(const Late& a, const Late& b) { return IsSameObject(a.Object(), b.Object()); }

  // Fills a host collection in the order given, and that order is the order of the control points.
  // A failed Add is recorded with EXPECT rather than ASSERT, because a fatal assertion cannot
  // leave a function that returns a value.
  Late Points(std::initializer_list<ZmGePoint3d> positions) const {
    const Late points = Late(RunningHost())(L"NewCollection");
    for (const ZmGePoint3d& at : positions) {
      EXPECT_OK(points(L"Add", At(at.x, at.y, at.z)).Result());
    }
    return points;
  }

  // Reads the curve from the model node behind the automation object, which lets a test evaluate
  // points on it directly. Call it again after each edit, as the tests do, instead of holding the
  // reference.
  static const ZmGeNurbCurve3d& Shape(const Late& spline) {
    return *NodeOf<RDxSpline3>(spline.Object())->GetSpline3();
  }

  // The cubic on four control points is their Bezier curve: its middle is (P0 + 3 P1 + 3 P2 + P3)
  // / 8.
  const Late sketch_ = Late(part_.Script())(L"Sketches3D")(L"Add");
  // Members are initialized in the order they are declared, so the sketch must stand before its
  // spline list, and the list before the arch that is added to it.
  const Late splines_ = sketch_(L"SketchControlPointSplines3D");
  // For this polygon the middle is x = (0 + 3 + 9 + 4) / 8 = 2 and y = (0 + 6 + 6 + 0) / 8 = 1.5,
  // the point that the tests look for at parameter 0.5.
  const Late arch_ = splines_(L"Add", Points({{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}}));
};

TEST_F(ControlPointSplines3DTest, ItsPolygonShapesItAndIsListedWithIt) {
  EXPECT_EQ(splines_(L"Type").Integer(), 0x5020600);
  ASSERT_OK(arch_.Result());
  EXPECT_EQ(arch_(L"Type").Integer(), 0x5020500);
  EXPECT_EQ(Count(splines_), 1);
  EXPECT_TRUE(Same(splines_(L"Item", 1), arch_));
  // Items count from 1, so with one spline in the list index 2 is already out of range.
  EXPECT_HR(splines_(L"Item", 2).Result(), E_INVALIDARG);
  // The control-point spline is kept out of the list of fit-point splines, yet its polygon shows
  // up in the ordinary lists: three sides among the lines and four corners among the points.
  EXPECT_EQ(Count(sketch_(L"SketchSplines3D")), 0);
  EXPECT_EQ(Count(sketch_(L"SketchLines3D")), 3);
  EXPECT_EQ(Count(sketch_(L"SketchPoints3D")), 4);

  EXPECT_EQ(arch_(L"ControlPointCount").Integer(), 4);
  EXPECT_THAT(arch_(L"ControlPoint", 4)(L"Geometry"), IsPoint(4, 0, 0));
  EXPECT_HR(arch_(L"ControlPoint", 5).Result(), E_INVALIDARG);
  EXPECT_HR(arch_(L"ControlPoint", 0).Result(), E_INVALIDARG);
  // Side n runs from control point n to n + 1, so four points have sides 1 to 3 and index 4 is
  // refused.
  const Late side = arch_(L"ControlLine", 3);
  EXPECT_EQ(side(L"Type").Integer(), 0x500C800);
  EXPECT_TRUE(side(L"Construction").Flag());
  EXPECT_TRUE(Same(side(L"StartSketchPoint"), arch_(L"ControlPoint", 3)));
  EXPECT_HR(arch_(L"ControlLine", 4).Result(), E_INVALIDARG);
  EXPECT_FALSE(arch_(L"Closed").Flag());
  EXPECT_TRUE(Same(arch_(L"StartSketchPoint"), arch_(L"ControlPoint", 1)));
  EXPECT_THAT(arch_(L"Geometry")(L"EndPoint"), IsPoint(4, 0, 0));
  EXPECT_THAT(Shape(arch_).pointAt(0.5), IsPoint(2, 1.5, 0));

  // Evenly spaced points on one line give a straight curve from x = 0 to x = 3, so its length is
  // known without integration.
  const Late straight = splines_(L"Add", Points({{0, 0, 1}, {1, 0, 1}, {2, 0, 1}, {3, 0, 1}}));
  EXPECT_NEAR(straight(L"Length").Number(), 3.0, 1e-9);

  // A moved control point moves the curve; undo puts both back.
  ASSERT_OK(arch_(L"ControlPoint", 2)(L"MoveTo", At(1, 6, 0)).Result());
  // With the second point at y = 6 the middle rises to (3 * 6 + 3 * 2) / 8 = 3, while x stays 2
  // because the move left x alone.
  EXPECT_THAT(Shape(arch_).pointAt(0.5), IsPoint(2, 3, 0));
  ASSERT_OK(part_->Undo());
  EXPECT_THAT(Shape(arch_).pointAt(0.5), IsPoint(2, 1.5, 0));

  // One point is too few for a spline. The count stays at two, the arch and the straight one, so
  // the refused call leaves nothing behind.
  EXPECT_HR(splines_(L"Add", Points({{5, 5, 5}})).Result(), E_INVALIDARG);
  EXPECT_EQ(Count(splines_), 2);
}

TEST_F(ControlPointSplines3DTest, AParameterInsertsAControlPointAndKeepsTheShape) {
  ASSERT_OK(arch_.Result());
  // Taken before the insertion, so that the lengths can be compared after it.
  const double length = arch_(L"Length").Number();
  // The arch runs over parameters 0 to 1. Its very start is refused as well as a value beyond the
  // end.
  EXPECT_HR(arch_(L"ApplyAtParameter", 0.0).Result(), E_INVALIDARG);
  EXPECT_HR(arch_(L"ApplyAtParameter", 1.5).Result(), E_INVALIDARG);

  ASSERT_OK(arch_(L"ApplyAtParameter", 0.5).Result());
  EXPECT_EQ(arch_(L"ControlPointCount").Integer(), 5);
  // The fifth control point makes a fourth side, and the sketch's line list has to grow with it.
  EXPECT_EQ(Count(sketch_(L"SketchLines3D")), 4);
  EXPECT_THAT(Shape(arch_).pointAt(0.5), IsPoint(2, 1.5, 0));
  // One knot in the middle of a Bezier span halves its sides: the inner points move to their
  // middles, and one more comes in between.
  EXPECT_THAT(arch_(L"ControlPoint", 2)(L"Geometry"), IsPoint(0.5, 1, 0));
  // The new point is the middle of the old inner points (1, 2) and (3, 2). Its neighbours are the
  // middles of the old outer sides: (0, 0) and (1, 2) give (0.5, 1), and (3, 2) and (4, 0) give
  // (3.5, 1).
  EXPECT_THAT(arch_(L"ControlPoint", 3)(L"Geometry"), IsPoint(2, 2, 0));
  EXPECT_THAT(arch_(L"ControlPoint", 4)(L"Geometry"), IsPoint(3.5, 1, 0));
  EXPECT_THAT(arch_(L"ControlPoint", 5)(L"Geometry"), IsPoint(4, 0, 0));
  // Inserting a knot changes the polygon but not the curve, hence the tight tolerance.
  EXPECT_NEAR(arch_(L"Length").Number(), length, 1e-9);

  // One undo takes back the whole insertion, with its point and its side.
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(arch_(L"ControlPointCount").Integer(), 4);
  EXPECT_EQ(Count(sketch_(L"SketchPoints3D")), 4);
}

TEST_F(ControlPointSplines3DTest, TurnsIntoASplineThroughFitPointsOnTheSameEnds) {
  ASSERT_OK(arch_.Result());
  // Fetched before the conversion, because the arch no longer answers for its control points
  // afterwards. The new spline must start at this very point, not at a copy in the same place.
  const Late start = arch_(L"StartSketchPoint");
  const Late converted = arch_(L"ConvertToSpline");
  ASSERT_OK(converted.Result());
  EXPECT_EQ(converted(L"Type").Integer(), 0x500CF00);
  EXPECT_EQ(Count(splines_), 0);
  EXPECT_EQ(Count(sketch_(L"SketchSplines3D")), 1);
  // The sides of the polygon go away with the conversion.
  EXPECT_EQ(Count(sketch_(L"SketchLines3D")), 0);
  EXPECT_TRUE(Same(converted(L"StartSketchPoint"), start));
  EXPECT_THAT(converted(L"EndSketchPoint")(L"Geometry"), IsPoint(4, 0, 0));
  EXPECT_GE(converted(L"FitPointCount").Integer(), 3);
  // The middle is taken from the curve's own interval, so nothing is assumed about its parameter
  // range. The new curve only comes near the arch, so its height is checked to 0.1.
  EXPECT_NEAR(Shape(converted).pointAt(Shape(converted).getInterval().middle()).y, 1.5, 0.1);
  // The object that was converted is dead, and its calls do not agree on the code: reading the
  // count gives E_INVALIDARG, converting again gives E_FAIL.
  EXPECT_HR(arch_(L"ControlPointCount").Result(), E_INVALIDARG);
  EXPECT_HR(arch_(L"ConvertToSpline").Result(), E_FAIL);

  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Count(splines_), 1);
  // The old automation object answers again after the undo, so clients need not fetch a new one.
  EXPECT_EQ(arch_(L"ControlPointCount").Integer(), 4);
  EXPECT_EQ(Count(sketch_(L"SketchPoints3D")), 4);

  // Deleting the spline takes its control points and sides with it, and a single undo brings the
  // sides back.
  ASSERT_OK(arch_(L"Delete").Result());
  EXPECT_EQ(Count(sketch_(L"SketchPoints3D")), 0);
  EXPECT_EQ(Count(sketch_(L"SketchLines3D")), 0);
  EXPECT_HR(arch_(L"Length").Result(), E_FAIL);
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Count(sketch_(L"SketchLines3D")), 3);
}

TEST_F(ControlPointSplines3DTest, ThroughAnOccurrenceTheCurveMovesAndItsLengthStays) {
  ASSERT_OK(arch_.Result());
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 10, 0, 0);
  const Late proxy(ProxyOf<IDispatch>(arch_.Object(), occurrence));
  // Seen through an occurrence, the type code is the native one plus 0x70, for the spline and for
  // its sides below.
  EXPECT_EQ(proxy(L"Type").Integer(), 0x5020570);
  EXPECT_TRUE(Same(proxy(L"NativeObject"), arch_));
  EXPECT_THAT(proxy(L"Geometry")(L"StartPoint"), IsPoint(10, 0, 0));
  // The native point (4, 0, 0) is shifted by the 10 of the placement.
  EXPECT_THAT(proxy(L"ControlPoint", 4)(L"Geometry"), IsPoint(14, 0, 0));
  EXPECT_EQ(proxy(L"ControlLine", 1)(L"Type").Integer(), 0x500C870);
  EXPECT_DOUBLE_EQ(proxy(L"Length").Number(), arch_(L"Length").Number());
  const Late sketch(ProxyOf<IDispatch>(sketch_.Object(), occurrence));
  // Going through the sketch's proxy must lead to the same object as asking for the spline's proxy
  // directly.
  EXPECT_TRUE(Same(sketch(L"SketchControlPointSplines3D")(L"Item", 1), proxy));
}

}  // namespace
