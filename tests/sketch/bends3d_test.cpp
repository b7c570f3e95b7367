// Bends of 3D sketches: the tangent arc between two lines that share a point, the trimmed lines,
// and the radius parameter that the arc follows.

#include <cmath>
#include <numbers>

#include "geomlib/line_seg.h"
#include "idl/geometry.h"
#include "idl/parameters/parameter.h"
#include "sketch/placed_sketch_test.h"
#include "support/host_test.h"
#include "support/points.h"
#include "support/transients.h"

namespace {

constexpr double kPi = std::numbers::pi;

// The variant takes its own reference, so the point outlives the temporary that made it.
CComVariant At(double x, double y, double z) {
  return CComVariant(static_cast<IDispatch*>(Transient<Point>(ZmGePoint3d(x, y, z)).p));
}

// Bare lengths are in centimetres, so the expression "30 mm" reads back as 3.0. The tests work out
// expected values from the two lines that SetUp draws.
class Bends3DTest : public PartTest {
 protected:
  // A corner at (10, 0, 0), its lines ten long each.
  void SetUp() override {
    first_ = lines_(L"AddByTwoPoints", At(0, 0, 0), At(10, 0, 0));
    // The first line's end point is passed on, not a new point at (10, 0, 0). A bend needs lines
    // that share a point; two that merely touch at the same place would not show that they do.
    second_ = lines_(L"AddByTwoPoints", first_(L"EndSketchPoint"), At(10, 10, 0));
    ASSERT_OK(second_.Result());
  }

  // The sum of the lengths of the curves that the path runs through.
  static double LengthAlong(const Late& path) {
    double sum = 0;
    // Items count from 1. Lines and arcs both answer Length, so the loop needs no case for either.
    for (LONG index = 1; index <= path(L"Count").Integer(); ++index) {
      sum += path(L"Item", index)(L"SketchEntity")(L"Length").Number();
    }
    return sum;
  }

  const Late sketch_ = Late(part_.Script())(L"Sketches3D")(L"Add");
  const Late lines_ = sketch_(L"SketchLines3D");
  const Late arcs_ = sketch_(L"SketchArcs3D");
  // Both hold the collection until SetUp puts the lines in their place.
  Late first_ = lines_;
  Late second_ = lines_;
};

TEST_F(Bends3DTest, ATangentArcRoundsTheCornerAndFollowsItsRadius) {
  const Late arc = arcs_(L"AddBetweenEntities", first_, second_, 2.0);
  ASSERT_OK(arc.Result());
  EXPECT_EQ(arc(L"Type").Integer(), 0x500CC00);
  EXPECT_DOUBLE_EQ(arc(L"Radius").Number(), 2.0);
  EXPECT_NEAR(arc(L"SweepAngle").Number(), kPi / 2, 1e-12);
  EXPECT_THAT(arc(L"Center"), IsPoint(8, 2, 0));
  EXPECT_NEAR(first_(L"Length").Number(), 8.0, 1e-12);
  EXPECT_NEAR(second_(L"Length").Number(), 8.0, 1e-12);
  EXPECT_TRUE(IsSameObject(first_(L"EndSketchPoint").Object(), arc(L"StartSketchPoint").Object()));
  EXPECT_TRUE(IsSameObject(second_(L"StartSketchPoint").Object(), arc(L"EndSketchPoint").Object()));
  // The corner point went with the trim.
  EXPECT_EQ(sketch_(L"SketchPoints3D")(L"Count").Integer(), 4);

  const Late constraints = sketch_(L"GeometricConstraints3D");
  ASSERT_EQ(constraints(L"Count").Integer(), 1);
  const Late bend = constraints(L"Item", 1);
  EXPECT_EQ(bend(L"Type").Integer(), 0x500DA00);
  EXPECT_TRUE(IsSameObject(bend(L"Arc").Object(), arc.Object()));
  EXPECT_TRUE(IsSameObject(bend(L"Line1").Object(), first_.Object()));
  EXPECT_TRUE(IsSameObject(bend(L"Line2").Object(), second_.Object()));
  // The lines and the arc each count the bend among their constraints.
  for (const Late* member : std::initializer_list<const Late*>{&first_, &second_, &arc}) {
    const Late those = (*member)(L"Constraints");
    ASSERT_EQ(those(L"Count").Integer(), 1);
    EXPECT_TRUE(IsSameObject(those(L"Item", 1).Object(), bend.Object()));
  }
  // The radius is a parameter of the bend and not a plain number, so an edit of its expression
  // below reshapes the arc and trims the lines again.
  const Late radius = bend(L"Radius");
  EXPECT_TRUE(radius.As<Parameter>());
  EXPECT_DOUBLE_EQ(radius(L"Value").Number(), 2.0);

  // The route runs through the arc, as one chain.
  const Late path = sketch_(L"Profiles3D")(L"AddFromSketch")(L"Item", 1);
  EXPECT_EQ(path(L"Count").Integer(), 3);

  // 30 mm is 3.0, so each line keeps 7, the centre moves to (7, 3, 0) and the quarter arc is 3 *
  // pi / 2 long. Both lines are extended or trimmed from where the bend now touches them.
  ASSERT_OK(radius.Put(L"Expression", L"30 mm"));
  EXPECT_DOUBLE_EQ(arc(L"Radius").Number(), 3.0);
  EXPECT_THAT(arc(L"Center"), IsPoint(7, 3, 0));
  EXPECT_NEAR(first_(L"Length").Number(), 7.0, 1e-12);
  EXPECT_NEAR(arc(L"Length").Number(), 1.5 * kPi, 1e-9);
  // No room on the lines for so wide a bend.
  EXPECT_HR(radius.Put(L"Expression", L"11 cm"), E_INVALIDARG);
  EXPECT_DOUBLE_EQ(arc(L"Radius").Number(), 3.0);

  // The refused 11 cm left no step behind, so this first Undo takes back the 30 mm. The next two
  // take back the path and then the bend, which restores the shared corner and the full length of
  // 10.
  ASSERT_OK(part_->Undo());
  EXPECT_DOUBLE_EQ(arc(L"Radius").Number(), 2.0);
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(arcs_(L"Count").Integer(), 0);
  EXPECT_NEAR(first_(L"Length").Number(), 10.0, 1e-12);
  EXPECT_TRUE(
      IsSameObject(first_(L"EndSketchPoint").Object(), second_(L"StartSketchPoint").Object()));
}

TEST_F(Bends3DTest, ANamedRadiusDrivesTheBendAndNoneTakesAQuarterOfTheShorterLine) {
  const Late bendRadius = Late(part_.Script())(L"Parameters")(L"UserParameters")(
      L"AddByExpression", L"BendRadius", L"15 mm", L"mm");
  ASSERT_OK(bendRadius.Result());
  // The radius is given as the name of a parameter, so the bend stays tied to it: at 4 cm the
  // arc's radius is 4 and 10 - 4 = 6 is left of the line.
  const Late arc = arcs_(L"AddBetweenEntities", first_, second_, L"BendRadius");
  ASSERT_OK(arc.Result());
  EXPECT_DOUBLE_EQ(arc(L"Radius").Number(), 1.5);
  ASSERT_OK(bendRadius.Put(L"Expression", L"4 cm"));
  EXPECT_DOUBLE_EQ(arc(L"Radius").Number(), 4.0);
  EXPECT_NEAR(second_(L"Length").Number(), 6.0, 1e-12);

  // Without a radius, three quarters of the shorter line are left; the angle here is 45 degrees
  // between the lines as they leave the corner.
  const Late third = lines_(L"AddByTwoPoints", At(0, 20, 0), At(8, 20, 0));
  // This line is 8 * sqrt(2), about 11.3 long, so the shorter one is the third, of 8. A quarter of
  // it, 2, is cut off and 6 remains. The radius is the cut times the tangent of half the angle
  // between the lines, 2 * tan(22.5 degrees), about 0.83.
  const Late fourth = lines_(L"AddByTwoPoints", third(L"EndSketchPoint"), At(0, 28, 0));
  const Late open = arcs_(L"AddBetweenEntities", third, fourth);
  ASSERT_OK(open.Result());
  EXPECT_NEAR(third(L"Length").Number(), 6.0, 1e-12);
  EXPECT_NEAR(open(L"Radius").Number(), 2.0 * std::tan(kPi / 8), 1e-12);
}

TEST_F(Bends3DTest, LinesThatMeetNowhereOrLieInOneLineAreRefused) {
  // This line shares no point with the first one, so there is no corner to round.
  const Late apart = lines_(L"AddByTwoPoints", At(0, 5, 0), At(5, 5, 5));
  EXPECT_HR(arcs_(L"AddBetweenEntities", first_, apart, 1.0).Result(), E_INVALIDARG);
  // This one does share a point with the second line but runs on in the same direction, so there
  // is no angle for an arc to fill.
  const Late onward = lines_(L"AddByTwoPoints", second_(L"EndSketchPoint"), At(10, 20, 0));
  EXPECT_HR(arcs_(L"AddBetweenEntities", second_, onward, 1.0).Result(), E_INVALIDARG);
  // At a right angle a radius of 20 would cut 20 from lines that are 10 long.
  EXPECT_HR(arcs_(L"AddBetweenEntities", first_, second_, 20.0).Result(), E_INVALIDARG);
  EXPECT_HR(arcs_(L"AddBetweenEntities", first_, second_, 0.0).Result(), E_INVALIDARG);
  // A sketch point is an entity of the sketch but no line, which gives E_INVALIDARG. The loose
  // point below is no sketch entity at all, which gives E_FAIL.
  EXPECT_HR(arcs_(L"AddBetweenEntities", first_, first_(L"EndSketchPoint"), 1.0).Result(),
            E_INVALIDARG);
  EXPECT_HR(arcs_(L"AddBetweenEntities", first_, At(1, 1, 1), 1.0).Result(), E_FAIL);
  EXPECT_HR(arcs_(L"AddBetweenEntities", first_, second_, L"").Result(), E_INVALIDARG);
  // A refusal must come before the trim: no arc, no constraint and a line still 10 long show that
  // nothing was half done.
  EXPECT_EQ(arcs_(L"Count").Integer(), 0);
  EXPECT_EQ(sketch_(L"GeometricConstraints3D")(L"Count").Integer(), 0);
  EXPECT_NEAR(first_(L"Length").Number(), 10.0, 1e-12);
}

TEST_F(Bends3DTest, AnOccurrenceShowsTheBendAndDeletingTheArcKeepsTheLines) {
  const Late arc = arcs_(L"AddBetweenEntities", first_, second_, 2.0);
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 10, 0, 0);
  // What is reached through the sketch's proxy is a proxy as well, with type numbers that differ
  // from those of the native bend and arc.
  const Late sketch(ProxyOf<IDispatch>(sketch_.Object(), occurrence));
  const Late bend = sketch(L"GeometricConstraints3D")(L"Item", 1);
  EXPECT_EQ(bend(L"Type").Integer(), 0x500DA70);
  EXPECT_EQ(bend(L"Arc")(L"Type").Integer(), 0x500CC70);
  // The part is placed 10 along X, so the centre (8, 2, 0) is seen at (18, 2, 0), while the radius
  // is the same in both.
  EXPECT_THAT(bend(L"Arc")(L"Center"), IsPoint(18, 2, 0));
  EXPECT_DOUBLE_EQ(bend(L"Radius")(L"Value").Number(), 2.0);

  // Deleting the arc takes its bend with it, but the lines stay trimmed at 8; unlike an Undo, it
  // does not bring the corner back. The bend's proxy, still held, fails from then on.
  ASSERT_OK(arc(L"Delete").Result());
  EXPECT_EQ(sketch_(L"GeometricConstraints3D")(L"Count").Integer(), 0);
  EXPECT_EQ(lines_(L"Count").Integer(), 2);
  EXPECT_NEAR(first_(L"Length").Number(), 8.0, 1e-12);
  EXPECT_HR(bend(L"Arc").Result(), E_FAIL);
}

// What a bend places comes back where the bend puts it, so a hand that moves it is refused; the
// far ends of its lines stay free, and the bend follows them.
TEST_F(Bends3DTest, WhatTheBendPlacesIsNotMovedByHand) {
  const Late arc = arcs_(L"AddBetweenEntities", first_, second_, 2.0);
  // An unrelated arc, there to supply a geometry and a point for the edits that must be refused.
  const Late half = arcs_(L"AddByThreePoints", At(1, 0, 5), At(0, 1, 5), At(-1, 0, 5));
  ASSERT_OK(half.Result());
  const Late tangent = arc(L"StartSketchPoint");
  // The arc and the point where it touches the line report the same status, and the line, whose
  // far end is free, reports another.
  EXPECT_EQ(arc(L"MovableStatus").Integer(), 0xD103);
  EXPECT_EQ(tangent(L"MovableStatus").Integer(), 0xD103);
  EXPECT_EQ(first_(L"MovableStatus").Integer(), 0xD101);
  EXPECT_HR(arc.Put(L"Geometry", half(L"Geometry")), E_FAIL);
  EXPECT_HR(tangent(L"MoveTo", At(5, 5, 5)).Result(), E_FAIL);
  EXPECT_HR(tangent(L"ConnectTo", half(L"StartSketchPoint")).Result(), E_FAIL);
  EXPECT_HR(
      first_.Put(L"Geometry", CComVariant(static_cast<IDispatch*>(
                                  Transient<LineSegment>(ZmGeLineSeg3d({0, 1, 0}, {8, 1, 0})).p))),
      E_FAIL);
  // The refused edits must leave the bend where it was, so both the centre and the tangent point
  // are read again.
  EXPECT_THAT(arc(L"Center"), IsPoint(8, 2, 0));
  EXPECT_THAT(tangent(L"Geometry"), IsPoint(8, 0, 0));

  // The line now runs from -10 to the tangent point at 8, which makes 18. It keeps its direction
  // and the corner keeps its place, so the bend does not shift.
  ASSERT_OK(first_(L"StartSketchPoint")(L"MoveTo", At(-10, 0, 0)).Result());
  EXPECT_NEAR(first_(L"Length").Number(), 18.0, 1e-12);
  EXPECT_THAT(arc(L"Center"), IsPoint(8, 2, 0));
}

}  // namespace

namespace {

// The pipe route that examples/route.vbs lays: the numbers it prints.
TEST_F(Bends3DTest, ARouteIsMeasuredAlongItsPathAsItsBendWidens) {
  const Late radius = Late(part_.Script())(L"Parameters")(L"UserParameters")(
      L"AddByExpression", L"BendRadius", L"20 mm", L"mm");
  // The third line turns off along Z from the second line's end. That corner gets no bend, so the
  // path has four pieces: three lines and one arc.
  const Late third = lines_(L"AddByTwoPoints", second_(L"EndSketchPoint"), At(10, 10, 10));
  const Late bend = arcs_(L"AddBetweenEntities", first_, second_, L"BendRadius");
  // This dimension measures the first line and does not hold it, so it reads 8 and then 7 as the
  // bend takes more of the line.
  const Late dimension =
      sketch_(L"DimensionConstraints3D")(L"AddLineLength", first_, CComVariant(), true);
  const Late path = sketch_(L"Profiles3D")(L"AddFromSketch")(L"Item", 1);
  const auto length = [&] { return LengthAlong(path); };
  ASSERT_EQ(path(L"Count").Integer(), 4);
  // The three lines are 30 long. A radius of 2 cuts 2 from each side of one corner and adds an arc
  // of pi, which gives 26 + pi. At 30 mm the cuts come to 6 and the arc is 1.5 * pi long.
  EXPECT_NEAR(length(), 26 + kPi, 1e-9);
  EXPECT_NEAR(dimension(L"Parameter")(L"Value").Number(), 8, 1e-12);
  ASSERT_OK(radius.Put(L"Expression", L"30 mm"));
  EXPECT_NEAR(length(), 24 + 1.5 * kPi, 1e-9);
  EXPECT_NEAR(bend(L"Radius").Number(), 3, 1e-12);
  EXPECT_NEAR(dimension(L"Parameter")(L"Value").Number(), 7, 1e-12);
  // The one step holds the parameter and all that followed from it, so the path and the dimension
  // go back together.
  ASSERT_OK(part_->Undo());
  EXPECT_NEAR(length(), 26 + kPi, 1e-9);
  EXPECT_NEAR(dimension(L"Parameter")(L"Value").Number(), 8, 1e-12);
}

// A line bent at both its ends keeps both bends: the route stays one chain, shorter at each
// corner by what its arc cuts off, and follows either radius.
TEST_F(Bends3DTest, ALineBentAtBothEndsKeepsBothBends) {
  const Late third = lines_(L"AddByTwoPoints", second_(L"EndSketchPoint"), At(20, 10, 0));
  const Late firstBend = arcs_(L"AddBetweenEntities", first_, second_, 2.0);
  // The second line already starts at the first bend's arc. This bend trims its other end, so it
  // runs from (10, 2) to (10, 8) and keeps 6, and the first arc must stay as it was.
  const Late secondBend = arcs_(L"AddBetweenEntities", second_, third, 2.0);
  ASSERT_OK(firstBend.Result());
  ASSERT_OK(secondBend.Result());
  EXPECT_EQ(arcs_(L"Count").Integer(), 2);
  EXPECT_EQ(sketch_(L"GeometricConstraints3D")(L"Count").Integer(), 2);
  EXPECT_NEAR(firstBend(L"Length").Number(), kPi, 1e-9);
  EXPECT_THAT(firstBend(L"Center"), IsPoint(8, 2, 0));
  EXPECT_THAT(secondBend(L"Center"), IsPoint(12, 8, 0));
  EXPECT_NEAR(second_(L"Length").Number(), 6.0, 1e-12);
  EXPECT_TRUE(
      IsSameObject(second_(L"StartSketchPoint").Object(), firstBend(L"EndSketchPoint").Object()));
  EXPECT_TRUE(
      IsSameObject(second_(L"EndSketchPoint").Object(), secondBend(L"StartSketchPoint").Object()));

  const Late path = sketch_(L"Profiles3D")(L"AddFromSketch")(L"Item", 1);
  const auto length = [&] { return LengthAlong(path); };
  ASSERT_EQ(path(L"Count").Integer(), 5);
  // The two bends cut 2 from each of four line ends, 8 in all, and add two quarter arcs of length
  // pi.
  EXPECT_NEAR(length(), 30 - 8 + 2 * kPi, 1e-9);
  // The first bend now takes 3 of the middle line and the second still takes 2, so 5 of its 10 are
  // left. The path loses 3 + 3 + 2 + 2 = 10 and gains arcs of 1.5 * pi and pi.
  ASSERT_OK(sketch_(L"GeometricConstraints3D")(L"Item", 1)(L"Radius").Put(L"Expression", L"3 cm"));
  EXPECT_NEAR(second_(L"Length").Number(), 5.0, 1e-12);
  EXPECT_NEAR(length(), 30 - 10 + 2.5 * kPi, 1e-9);
  // Together the bends would take more than the line has.
  EXPECT_HR(sketch_(L"GeometricConstraints3D")(L"Item", 2)(L"Radius").Put(L"Expression", L"8 cm"),
            E_INVALIDARG);
  EXPECT_NEAR(length(), 30 - 10 + 2.5 * kPi, 1e-9);

  // The steps go back in turn: the 3 cm, the path and the second bend. The first bend is left at
  // its radius of 2, so the middle line is 8 long.
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(arcs_(L"Count").Integer(), 1);
  EXPECT_NEAR(second_(L"Length").Number(), 8.0, 1e-12);
  EXPECT_NEAR(firstBend(L"Length").Number(), kPi, 1e-9);
}

}  // namespace

namespace {

// The unnamed namespace reopened here is the one above in the same file, so At and kPi can be
// used. The normal along Z lays the circle parallel to the XY plane.
class RadiusDimensions3DTest : public PartTest {
 protected:
  const Late sketch_ = Late(part_.Script())(L"Sketches3D")(L"Add");
  const Late dimensions_ = sketch_(L"DimensionConstraints3D");
  const CComPtr<Vector> normal_ = Transient<Vector>(ZmGeVector3d(0, 0, 1));
};

TEST_F(RadiusDimensions3DTest, ADrivingRadiusResizesItsCircleOrArc) {
  const Late circle =
      sketch_(L"SketchCircles3D")(L"AddByCenterRadius", At(1, 1, 0), normal_.p, 2.0);
  // Without further arguments the dimension drives the circle, and its text sits at the centre.
  const Late radius = dimensions_(L"AddRadius", circle);
  ASSERT_OK(radius.Result());
  EXPECT_EQ(radius(L"Type").Integer(), 0x501DF00);
  EXPECT_FALSE(radius(L"Driven").Flag());
  EXPECT_TRUE(IsSameObject(radius(L"Entity").Object(), circle.Object()));
  EXPECT_THAT(radius(L"TextPoint"), IsPoint(1, 1, 0));
  EXPECT_DOUBLE_EQ(radius(L"Parameter")(L"Value").Number(), 2.0);
  // A driven radius beside it follows what the driving one does.
  const Late measured = dimensions_(L"AddRadius", circle, CComVariant(), true);
  EXPECT_TRUE(measured(L"Driven").Flag());

  ASSERT_OK(radius(L"Parameter").Put(L"Expression", L"30 mm"));
  EXPECT_DOUBLE_EQ(circle(L"Radius").Number(), 3.0);
  EXPECT_NEAR(circle(L"Length").Number(), 6 * kPi, 1e-12);
  EXPECT_THAT(circle(L"Center"), IsPoint(1, 1, 0));
  EXPECT_DOUBLE_EQ(measured(L"Parameter")(L"Value").Number(), 3.0);
  // Zero is refused and leaves no step, so the Undo below takes back the change to 30 mm and
  // returns the radius to 2.
  EXPECT_HR(radius(L"Parameter").Put(L"Expression", L"0 mm"), E_INVALIDARG);
  EXPECT_DOUBLE_EQ(circle(L"Radius").Number(), 3.0);
  ASSERT_OK(part_->Undo());
  EXPECT_DOUBLE_EQ(circle(L"Radius").Number(), 2.0);

  // An arc's ends keep their directions from the centre.
  const Late arc =
      sketch_(L"SketchArcs3D")(L"AddByThreePoints", At(1, 0, 5), At(0, 1, 5), At(-1, 0, 5));
  const Late arcRadius = dimensions_(L"AddRadius", arc);
  ASSERT_OK(arcRadius(L"Parameter").Put(L"Value", 2.0));
  EXPECT_DOUBLE_EQ(arc(L"Radius").Number(), 2.0);
  EXPECT_THAT(arc(L"StartSketchPoint")(L"Geometry"), IsPoint(2, 0, 5));
  EXPECT_THAT(arc(L"EndSketchPoint")(L"Geometry"), IsPoint(-2, 0, 5));
  EXPECT_NEAR(arc(L"SweepAngle").Number(), kPi, 1e-12);

  const Late line = sketch_(L"SketchLines3D")(L"AddByTwoPoints", At(0, 0, 0), At(1, 0, 0));
  // Neither a line nor a loose point has a radius to dimension.
  EXPECT_HR(dimensions_(L"AddRadius", line).Result(), E_INVALIDARG);
  EXPECT_HR(dimensions_(L"AddRadius", At(0, 0, 0)).Result(), E_INVALIDARG);
}

TEST_F(RadiusDimensions3DTest, TheArcOfABendFollowsItsBendAlone) {
  const Late lines = sketch_(L"SketchLines3D");
  const Late first = lines(L"AddByTwoPoints", At(0, 0, 0), At(10, 0, 0));
  const Late second = lines(L"AddByTwoPoints", first(L"EndSketchPoint"), At(10, 10, 0));
  const Late arc = sketch_(L"SketchArcs3D")(L"AddBetweenEntities", first, second, 2.0);
  const Late measured = dimensions_(L"AddRadius", arc, CComVariant(), true);
  // A driving dimension can be put on the bend's arc, but its value cannot be changed, because the
  // bend sets the radius. It is deleted before the bend's own parameter goes to 3, and the driven
  // one then follows.
  const Late driving = dimensions_(L"AddRadius", arc);
  EXPECT_HR(driving(L"Parameter").Put(L"Value", 3.0), E_INVALIDARG);
  const Late bend = sketch_(L"GeometricConstraints3D")(L"Item", 1);
  ASSERT_OK(driving(L"Delete").Result());
  ASSERT_OK(bend(L"Radius").Put(L"Value", 3.0));
  EXPECT_DOUBLE_EQ(measured(L"Parameter")(L"Value").Number(), 3.0);
}

}  // namespace
