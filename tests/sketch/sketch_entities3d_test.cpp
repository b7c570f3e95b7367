// The points and lines of 3D sketches: what they compute, how they are edited and undone, and
// how they are seen through occurrences.

#include <numbers>

#include "dsgmodel/geometry3.h"
#include "dsgmodel/geometry3_kinds.h"
#include "dsgmodel/profile/chains3.h"
#include "geomlib/circ_arc.h"
#include "geomlib/line_seg.h"
#include "geomlib/nurb_curve.h"
#include "idl/sketch3d/circles.h"
#include "idl/sketch3d/lines.h"
#include "idl/sketch3d/points.h"
#include "support/host_test.h"
#include "support/points.h"
#include "support/solids.h"
#include "support/transients.h"

namespace {

// The variant holds its own reference to the new point, since the temporary pointer gives up its
// own at the end of the statement.
CComVariant At(double x, double y, double z) {
  return CComVariant(static_cast<IDispatch*>(Transient<Point>(ZmGePoint3d(x, y, z)).p));
}

CComVariant By(double x, double y, double z) {
  return CComVariant(static_cast<IDispatch*>(Transient<Vector>(ZmGeVector3d(x, y, z)).p));
}

CComVariant Segment(const ZmGePoint3d& start, const ZmGePoint3d& end) {
  return CComVariant(static_cast<IDispatch*>(Transient<LineSegment>(ZmGeLineSeg3d(start, end)).p));
}

CComVariant Circle(const ZmGePoint3d& center, const ZmGeVector3d& normal, double radius) {
  const ZmGeCircArc3d circle(center, normal, radius);
  return CComVariant(static_cast<IDispatch*>(Transient<Circle3d>(circle).p));
}

// Every test starts from a new part whose 3D sketch already holds two lines, because the members
// draw them while the fixture is constructed. Counts therefore start at two lines, three points
// and five entities, even in tests that never call DrawRoute. The tests then edit through
// late-bound calls, check the results and, in many cases, undo them; some look at the same objects
// again through an occurrence placed 10 along x.
class SketchEntities3DTest : public PartTest {
 protected:
  static LONG Count(const Late& collection) { return collection(L"Count").Integer(); }
  // Compares the identity of the objects, not their values: two points at one place are still
  // different.
  static bool Same(const Late& a, const Late& b) { return IsSameObject(a.Object(), b.Object()); }

  // The first two lines of a pipe route, the second going on from the end of the first.
  void DrawRoute() {
    // The lines are drawn by the time this runs. It only checks that drawing them worked, so that
    // a later failure is not blamed on the wrong call.
    ASSERT_OK(first_.Result());
    ASSERT_OK(second_.Result());
  }

  // Members are initialized in the order of declaration, and each one here uses those above it.
  // Moving second_ above first_ would read an end point from a line that does not exist yet.
  const Late model_{part_.Script()};
  const Late sketches_ = model_(L"Sketches3D");
  const Late sketch_ = sketches_(L"Add");
  const Late lines_ = sketch_(L"SketchLines3D");
  const Late points_ = sketch_(L"SketchPoints3D");
  const Late first_ = lines_(L"AddByTwoPoints", At(0, 0, 0), At(3, 4, 0), false);
  // Passing the end point itself, not its position, is what makes the two lines share it. Equal
  // coordinates alone would give a point of its own.
  const Late second_ = lines_(L"AddByTwoPoints", first_(L"EndSketchPoint"), At(3, 4, 12), false);
};

TEST_F(SketchEntities3DTest, LinesShareTheirEndPointsAndFollowThem) {
  DrawRoute();
  EXPECT_EQ(lines_(L"Type").Integer(), 0x500C900);
  EXPECT_EQ(points_(L"Type").Integer(), 0x500CB00);
  EXPECT_EQ(first_(L"Type").Integer(), 0x500C800);
  // The route is easy to check by hand: 3, 4, 5 in the plane, then 12 straight up.
  EXPECT_DOUBLE_EQ(first_(L"Length").Number(), 5.0);
  EXPECT_DOUBLE_EQ(second_(L"Length").Number(), 12.0);
  EXPECT_EQ(Count(lines_), 2);
  // Two lines with two ends each, less the one they share.
  EXPECT_EQ(Count(points_), 3);

  const Late shared = first_(L"EndSketchPoint");
  EXPECT_EQ(shared(L"Type").Integer(), 0x500CA00);
  EXPECT_TRUE(Same(shared, second_(L"StartSketchPoint")));
  EXPECT_TRUE(Same(shared, first_(L"EndPoint")));
  EXPECT_EQ(Count(shared(L"AttachedCurves")), 2);
  EXPECT_EQ(Count(shared(L"AttachedEntities")), 2);
  EXPECT_EQ(Count(first_(L"AttachedEntities")), 0);
  EXPECT_EQ(Count(sketch_(L"SketchEntities3D")), 5);
  EXPECT_EQ(sketch_(L"SketchEntities3D")(L"Type").Integer(), 0x500C700);
  EXPECT_TRUE(Same(lines_(L"Item", 2), second_));
  EXPECT_TRUE(Same(first_(L"Parent"), sketch_));
  EXPECT_THAT(first_(L"Geometry")(L"EndPoint"), IsPoint(3, 4, 0));
  EXPECT_THAT(shared(L"Geometry"), IsPoint(3, 4, 0));
  // Items are numbered from 1, so 0 and 3 lie just outside the two lines.
  for (const LONG index : {0, 3}) {
    EXPECT_HR(lines_(L"Item", index).Result(), E_INVALIDARG);
  }

  // The start goes to (3, 0, 0) and the end stays at (3, 4, 0), which leaves a length of 4.
  ASSERT_OK(first_(L"StartSketchPoint")(L"MoveTo", At(3, 0, 0)).Result());
  EXPECT_DOUBLE_EQ(first_(L"Length").Number(), 4.0);
  // The shared point rises to (3, 4, 1). The second line now runs from z = 1 to 12, and the first
  // spans 4 in y and 1 in z, hence the root of 17.
  ASSERT_OK(shared(L"MoveBy", By(0, 0, 1)).Result());
  EXPECT_DOUBLE_EQ(second_(L"Length").Number(), 11.0);
  EXPECT_NEAR(first_(L"Length").Number(), std::sqrt(17.0), 1e-12);
  // Each move is a step of its own, so it takes two undos to get back to the length of 5.
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  EXPECT_DOUBLE_EQ(first_(L"Length").Number(), 5.0);

  // New geometry moves the line's own end points instead of replacing them, so the second line's
  // start follows to (1, 1, 3).
  ASSERT_OK(first_.Put(L"Geometry", Segment({1, 1, 1}, {1, 1, 3})));
  EXPECT_DOUBLE_EQ(first_(L"Length").Number(), 2.0);
  EXPECT_THAT(second_(L"StartSketchPoint")(L"Geometry"), IsPoint(1, 1, 3));
  // The end would fall on the line's own start and leave no length. The refused move changes
  // nothing.
  EXPECT_HR(first_(L"EndSketchPoint")(L"MoveTo", At(1, 1, 1)).Result(), E_INVALIDARG);
  EXPECT_DOUBLE_EQ(first_(L"Length").Number(), 2.0);
}

// A curve of the sketch of none of the entity kinds (a bare circle that holds no shape) is no
// entity: lists leave it out.
TEST_F(SketchEntities3DTest, CurvesOfNoEntityKindAreLeftOut) {
  ASSERT_OK(first_.Result());
  auto* sketch = NodeOf<RDxSketch3d>(sketch_.Object());
  ASSERT_TRUE(sketch);
  RDxCircle3* bare = nullptr;
  // The circle is created and tied to the sketch inside one transaction, straight on the model,
  // because the collections would give it a shape.
  ASSERT_OK(sketch->Transact(L"Draw", [&] {
    bare = sketch->GetFragment()->Create<RDxCircle3>();
    bare->SetSketch3d(sketch);
  }));
  // Still the two lines and three points that the fixture drew.
  EXPECT_EQ(Count(sketch_(L"SketchEntities3D")), 5);
  EXPECT_EQ(Count(sketch_(L"SketchCircles3D")), 0);
  EXPECT_EQ(Count(sketch_(L"SketchArcs3D")), 0);
}

TEST_F(SketchEntities3DTest, AddRefusesWhatIsNoPoint) {
  ASSERT_OK(sketch_.Result());
  const Late plane = model_(L"WorkPlanes")(L"Item", 1);
  // The same work plane is refused with different codes: E_FAIL as the end of a line, E_INVALIDARG
  // as a point to add.
  EXPECT_HR(lines_(L"AddByTwoPoints", plane, At(1, 0, 0)).Result(), E_FAIL);
  EXPECT_HR(lines_(L"AddByTwoPoints", At(1, 0, 0), At(1, 0, 0)).Result(), E_INVALIDARG);
  EXPECT_HR(points_(L"Add", plane).Result(), E_INVALIDARG);
  // Refused calls leave no stray points behind, not even for the end that was valid.
  EXPECT_EQ(Count(points_), 3);

  // The last argument may be text or a number.
  const Late text = lines_(L"AddByTwoPoints", At(0, 0, 0), At(1, 0, 0), true, L"bend");
  const Late number = lines_(L"AddByTwoPoints", At(0, 0, 0), At(0, 1, 0), false, 2);
  ASSERT_OK(text.Result());
  ASSERT_OK(number.Result());
  EXPECT_EQ(Count(lines_), 4);
  // Three points and two for each new line. Both lines start at (0, 0, 0), where the route starts
  // too, yet each gets its own point there.
  EXPECT_EQ(Count(points_), 7);

  const Late origin = model_(L"WorkPoints")(L"Item", 1);
  // A work point is not used as the end itself. The line gets a sketch point at that place, tied
  // to the work point by a constraint.
  const Late tied = lines_(L"AddByTwoPoints", origin, At(0, 0, 2));
  ASSERT_OK(tied.Result());
  EXPECT_THAT(tied(L"StartSketchPoint")(L"Geometry"), IsPoint(0, 0, 0));
  // The tied start is a new point like any other: 7 and 2 more make 9.
  EXPECT_EQ(Count(points_), 9);
  const Late tie = tied(L"StartSketchPoint")(L"Constraints")(L"Item", 1);
  EXPECT_EQ(tie(L"Type").Integer(), 0x500DB00);
  EXPECT_TRUE(Same(tie(L"WorkPoint"), origin));
  EXPECT_TRUE(Same(tie(L"ConnectedObject"), origin));
  EXPECT_TRUE(Same(tie(L"Point"), tied(L"StartSketchPoint")));

  // A vertex gives its position, in its own part only.
  const MIxVERTEX corner = PartsOf<MIxVERTEX>(AddBlock(part_, 2, 3, 4))[0];
  const Late atCorner(ObjectOf<IDispatch>(part_, corner).p);
  const Late fromCorner = lines_(L"AddByTwoPoints", atCorner, At(9, 9, 9));
  ASSERT_OK(fromCorner.Result());
  EXPECT_THAT(fromCorner(L"StartSketchPoint")(L"Geometry"), IsPoint(*corner.Point()));
  // The same kind of vertex, but from another document, is refused both as an end and as a point.
  // The count stays at 11: 9 and the two ends of the line from the corner.
  const TestDocument other = NewPart();
  const Late elsewhere(
      ObjectOf<IDispatch>(other, PartsOf<MIxVERTEX>(AddBlock(other, 2, 3, 4))[0]).p);
  EXPECT_HR(lines_(L"AddByTwoPoints", elsewhere, At(9, 9, 9)).Result(), E_INVALIDARG);
  EXPECT_HR(points_(L"Add", elsewhere).Result(), E_INVALIDARG);
  EXPECT_EQ(Count(points_), 11);

  // A point of a 2D sketch gives where its sketch places it.
  const Late script(host_);
  const Late flat = model_(L"Sketches")(L"Add", model_(L"WorkPlanes")(L"Item", 3));
  const Late drawn = flat(L"SketchLines")(L"AddByTwoPoints", script(L"Point2d", 1.0, 2.0),
                                          script(L"Point2d", 4.0, 6.0));
  const Late fromDrawn = lines_(L"AddByTwoPoints", drawn(L"StartSketchPoint"), At(9, 9, 9));
  ASSERT_OK(fromDrawn.Result());
  // The point (1, 2) of the flat sketch lies on the third work plane, which puts it at z = 0 in
  // the model.
  EXPECT_THAT(fromDrawn(L"StartSketchPoint")(L"Geometry"), IsPoint(1, 2, 0));
}

TEST_F(SketchEntities3DTest, EntitiesKeepTheirStatesUntilUndone) {
  DrawRoute();
  EXPECT_FALSE(first_(L"Construction").Flag());
  ASSERT_OK(first_.Put(L"Construction", true));
  EXPECT_TRUE(first_(L"Construction").Flag());
  ASSERT_OK(part_->Undo());
  EXPECT_FALSE(first_(L"Construction").Flag());

  const Late point = first_(L"StartSketchPoint");
  ASSERT_OK(point.Put(L"PointFlag", true));
  EXPECT_TRUE(point(L"PointFlag").Flag());
  // Looks at the node itself, so a value kept only in the outer object would not pass.
  EXPECT_TRUE(NodeOf<RDxPoint3>(point.Object())->IsGeomFlagOn(RDxPoint3::kPointFlag));

  EXPECT_FALSE(first_(L"Linked").Flag());
  // A line that is not linked cannot be made so by setting the property. Clearing what is already
  // clear is accepted.
  EXPECT_HR(first_.Put(L"Linked", true), E_INVALIDARG);
  EXPECT_OK(first_.Put(L"Linked", false));
  CComPtr<IDispatch> referenced;
  // Called through the typed interface because S_FALSE with a null result is the answer to check:
  // there is no referenced entity, and that is no error.
  EXPECT_HR(first_.As<SketchLine3D>()->get_ReferencedEntity(&referenced), S_FALSE);
  EXPECT_FALSE(referenced);
  EXPECT_FALSE(first_(L"Reference").Flag());
  EXPECT_EQ(first_(L"SketchStatus").Integer(), 0xCA02);
  EXPECT_EQ(first_(L"MovableStatus").Integer(), 0xD101);
  EXPECT_HR(first_(L"ProfileNumber").Result(), E_FAIL);
  EXPECT_EQ(Count(first_(L"Constraints")), 0);
  EXPECT_EQ(first_(L"Constraints")(L"Type").Integer(), 0x500D700);

  const Late box = first_(L"RangeBox");
  // The box of a curve is drawn in by 1e-8 on each side. The line is flat in z, so there the
  // minimum, 1e-8, ends up above the maximum, -1e-8. Code that reads such a box must not take the
  // order of its corners for granted.
  EXPECT_THAT(box(L"MinPoint"), IsPoint(1e-8, 1e-8, 1e-8));
  EXPECT_THAT(box(L"MaxPoint"), IsPoint(3 - 1e-8, 4 - 1e-8, -1e-8));
  // The box of a point is not drawn in: both corners are the point.
  EXPECT_THAT(point(L"RangeBox")(L"MaxPoint"), IsPoint(0, 0, 0));
}

TEST_F(SketchEntities3DTest, DeletionTakesUnusedEndsAndUndoBringsThemBack) {
  DrawRoute();
  ASSERT_OK(second_(L"Delete").Result());
  EXPECT_EQ(Count(lines_), 1);
  // The far end goes with its line, while the shared end stays because the first line still uses
  // it.
  EXPECT_EQ(Count(points_), 2);
  // An object held after its entity is deleted can still tell its type, but whatever needs the
  // geometry fails.
  EXPECT_HR(second_(L"Length").Result(), E_FAIL);
  EXPECT_EQ(second_(L"Type").Integer(), 0x500C800);
  ASSERT_OK(part_->Undo());
  // Undo brings the entity back under the same object, so references held from before work again.
  EXPECT_DOUBLE_EQ(second_(L"Length").Number(), 12.0);

  // A point takes the curves on it, and the ends that they alone used.
  ASSERT_OK(first_(L"EndSketchPoint")(L"Delete").Result());
  // The shared point carries both lines, so deleting it empties the sketch: both lines go, then
  // the two outer ends that nothing uses any more.
  EXPECT_EQ(Count(lines_), 0);
  EXPECT_EQ(Count(points_), 0);
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Count(points_), 3);
  EXPECT_DOUBLE_EQ(first_(L"Length").Number(), 5.0);

  ASSERT_OK(sketch_(L"Delete").Result());
  // Deleting the sketch takes its lines with it, and a single undo restores them together.
  EXPECT_EQ(Count(sketches_), 0);
  EXPECT_HR(first_(L"Length").Result(), E_FAIL);
  EXPECT_HR(first_(L"StartSketchPoint").Result(), E_FAIL);
  EXPECT_EQ(first_(L"Type").Integer(), 0x500C800);
  ASSERT_OK(part_->Undo());
  EXPECT_DOUBLE_EQ(first_(L"Length").Number(), 5.0);
}

TEST_F(SketchEntities3DTest, PointsAreAddedMovedAndConnected) {
  DrawRoute();
  const Late loose = points_(L"Add", At(5, 5, 5));
  ASSERT_OK(loose.Result());
  EXPECT_EQ(Count(points_), 4);
  EXPECT_EQ(Count(loose(L"AttachedCurves")), 0);
  // Moving by nothing, or to where the point already is, counts as success and not as a bad
  // argument.
  ASSERT_OK(loose(L"MoveBy", By(0, 0, 0)).Result());
  ASSERT_OK(loose(L"MoveTo", At(5, 5, 5)).Result());
  ASSERT_OK(loose.Put(L"Geometry", At(6, 5, 5)));
  EXPECT_THAT(loose(L"Geometry"), IsPoint(6, 5, 5));
  const CComPtr<SketchPoint3D> early = loose.As<SketchPoint3D>();
  // The typed interface lets a cast object of the wrong kind through, so the method has to check
  // what it was given. A vector is no position, and below a point is no displacement.
  EXPECT_HR(early->MoveTo(reinterpret_cast<Point*>(Transient<Vector>(ZmGeVector3d(1, 0, 0)).p)),
            E_INVALIDARG);
  EXPECT_HR(early->MoveBy(reinterpret_cast<Vector*>(Transient<Point>(ZmGePoint3d(1, 0, 0)).p)),
            E_INVALIDARG);

  // A point cannot be connected to itself, nor to a bare position: the other side has to be a
  // different point of a sketch.
  EXPECT_HR(loose(L"ConnectTo", loose).Result(), E_FAIL);
  EXPECT_HR(loose(L"ConnectTo", At(1, 0, 0)).Result(), E_FAIL);

  // The lone point takes the place of the route's end, which goes.
  const Late end = second_(L"EndSketchPoint");
  ASSERT_OK(end(L"ConnectTo", loose).Result());
  EXPECT_EQ(Count(points_), 3);
  EXPECT_TRUE(Same(second_(L"EndSketchPoint"), loose));
  // The line now runs from (3, 4, 0) to (6, 5, 5), which differ by 3, 1 and 5.
  EXPECT_NEAR(second_(L"Length").Number(), std::sqrt(9.0 + 1.0 + 25.0), 1e-12);
  // The point that was connected is the one that goes. Objects still held for it fail, while the
  // target lives on.
  EXPECT_HR(end(L"Geometry").Result(), E_FAIL);
  ASSERT_OK(part_->Undo());
  // One undo brings back the replaced point and the line's old end together.
  EXPECT_EQ(Count(points_), 4);
  EXPECT_DOUBLE_EQ(second_(L"Length").Number(), 12.0);

  // Two ends of one line may not become one point.
  EXPECT_HR(first_(L"StartSketchPoint")(L"ConnectTo", first_(L"EndSketchPoint")).Result(),
            E_INVALIDARG);
}

TEST_F(SketchEntities3DTest, ThroughAnOccurrenceEntitiesAreMovedIntoPlace) {
  DrawRoute();
  // Puts the first line at x = 3 along its whole length, so the shift of 10 shows plainly in the
  // values below.
  ASSERT_OK(first_(L"StartSketchPoint")(L"MoveTo", At(3, 0, 0)).Result());
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 10, 0, 0);
  const Late proxy(ProxyOf<IDispatch>(sketch_.Object(), occurrence));
  EXPECT_EQ(proxy(L"Type").Integer(), 0x500C470);

  const Late line = proxy(L"SketchLines3D")(L"Item", 1);
  // Seen through an occurrence, objects report a type of their own: 0x500C870 for a line against
  // 0x500C800, 0x500CA70 for a point against 0x500CA00.
  EXPECT_EQ(line(L"Type").Integer(), 0x500C870);
  EXPECT_THAT(line(L"StartSketchPoint")(L"Geometry"), IsPoint(13, 0, 0));
  EXPECT_EQ(line(L"StartSketchPoint")(L"Type").Integer(), 0x500CA70);
  EXPECT_DOUBLE_EQ(line(L"Length").Number(), 4.0);
  // The line seen in the assembly is a different object from the one in the part, but it leads
  // back to it, and its parent is the sketch as seen in the assembly too.
  EXPECT_TRUE(Same(line(L"NativeObject"), first_));
  EXPECT_TRUE(Same(line(L"Parent"), proxy));
  EXPECT_FALSE(Same(line, first_));
  // The box is moved first and drawn in as for the part: 3 + 10, then 1e-8 inwards.
  EXPECT_THAT(line(L"RangeBox")(L"MinPoint"), IsPoint(13 + 1e-8, 1e-8, 1e-8));

  // Geometry set here is in the assembly's coordinates and is taken back into the part: x = 12
  // becomes 2.
  ASSERT_OK(line.Put(L"Geometry", Segment({12, 0, 0}, {12, 0, 2})));
  EXPECT_THAT(first_(L"StartSketchPoint")(L"Geometry"), IsPoint(2, 0, 0));
  EXPECT_THAT(line(L"Geometry")(L"EndPoint"), IsPoint(12, 0, 2));

  const Late added = proxy(L"SketchPoints3D")(L"Add", At(1, 1, 1));
  // Adding through the occurrence gives back the point of the part itself, not its image. The
  // image is fetched by number, after the three points of the route.
  EXPECT_EQ(added(L"Type").Integer(), 0x500CA00);
  const Late point = proxy(L"SketchPoints3D")(L"Item", 4);
  // Set to x = 11 in the assembly, the point stands at x = 1 in the part.
  ASSERT_OK(point.Put(L"Geometry", At(11, 1, 1)));
  EXPECT_THAT(added(L"Geometry"), IsPoint(1, 1, 1));
  EXPECT_THAT(point(L"Geometry"), IsPoint(11, 1, 1));
}

TEST_F(SketchEntities3DTest, CirclesAreMadeMeasuredAndPlaced) {
  const Late circles = sketch_(L"SketchCircles3D");
  EXPECT_EQ(circles(L"Type").Integer(), 0x500D600);
  const Late circle = circles(L"AddByCenterRadius", At(0, 0, 0), By(0, 0, 1), 2.0);
  ASSERT_OK(circle.Result());
  EXPECT_EQ(circle(L"Type").Integer(), 0x500D200);
  // At radius 2 the area, pi * 2 * 2, and the length, 2 * pi * 2, are the same number.
  EXPECT_DOUBLE_EQ(circle(L"Area").Number(), 12.566370614359172);
  EXPECT_NEAR(circle(L"Length").Number(), 12.566370614359172, 1e-12);
  EXPECT_DOUBLE_EQ(circle(L"Radius").Number(), 2.0);
  EXPECT_THAT(circle(L"Geometry")(L"Normal"), IsPoint(0, 0, 1));
  EXPECT_THAT(circle(L"RangeBox")(L"MaxPoint"), IsPoint(2 - 1e-8, 2 - 1e-8, -1e-8));
  EXPECT_FALSE(circle(L"CurveFlag").Flag());
  ASSERT_OK(circle.Put(L"CurveFlag", true));
  EXPECT_TRUE(circle(L"CurveFlag").Flag());
  for (const double radius : {0.0, -1.0}) {
    EXPECT_HR(circles(L"AddByCenterRadius", At(0, 0, 0), By(0, 0, 1), radius).Result(),
              E_INVALIDARG);
  }
  // The center has to be a position. A point of the sketch is refused here, unlike for the ends of
  // lines.
  EXPECT_HR(circles(L"AddByCenterRadius", first_(L"StartSketchPoint"), By(0, 0, 1), 1.0).Result(),
            E_INVALIDARG);
  // A point given where the normal belongs fails with another code than a bad center does.
  EXPECT_HR(circles(L"AddByCenterRadius", At(0, 0, 0), At(0, 0, 1), 1.0).Result(), E_FAIL);

  const Late through = circles(L"AddByThreePoints", At(1, 0, 5), At(0, 1, 5), At(-1, 0, 5));
  ASSERT_OK(through.Result());
  EXPECT_NEAR(through(L"Radius").Number(), 1.0, 1e-12);
  EXPECT_THAT(through(L"Center"), IsPoint(0, 0, 5));
  // Three points on one line define no circle.
  EXPECT_HR(circles(L"AddByThreePoints", At(1, 0, 0), At(2, 0, 0), At(3, 0, 0)).Result(),
            E_INVALIDARG);
  EXPECT_EQ(Count(circles), 2);
  EXPECT_TRUE(Same(circles(L"Item", 1), circle));
  EXPECT_EQ(Count(lines_), 2);
  // Circles bring no sketch points with them, so the three points are still those of the route.
  EXPECT_EQ(Count(points_), 3);
  EXPECT_EQ(Count(sketch_(L"SketchEntities3D")), 7);

  // Replaces center, normal and radius in one step, which the undo below takes back as one. The
  // proxy checks further down need that undo, as they expect the center at the origin again.
  ASSERT_OK(circle.Put(L"Geometry", Circle({0, 0, 1}, {1, 0, 0}, 3.0)));
  EXPECT_DOUBLE_EQ(circle(L"Radius").Number(), 3.0);
  EXPECT_THAT(circle(L"Center"), IsPoint(0, 0, 1));
  ASSERT_OK(part_->Undo());
  EXPECT_DOUBLE_EQ(circle(L"Radius").Number(), 2.0);

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 10, 0, 0);
  const Late proxy(ProxyOf<IDispatch>(circle.Object(), occurrence));
  EXPECT_EQ(proxy(L"Type").Integer(), 0x500D270);
  EXPECT_THAT(proxy(L"Center"), IsPoint(10, 0, 0));
  EXPECT_THAT(proxy(L"Geometry")(L"Center"), IsPoint(10, 0, 0));
  EXPECT_DOUBLE_EQ(proxy(L"Radius").Number(), 2.0);
  ASSERT_OK(proxy.Put(L"Geometry", Circle({11, 0, 0}, {0, 0, 1}, 1.0)));
  // The center set at x = 11 in the assembly is x = 1 in the part.
  EXPECT_THAT(circle(L"Center"), IsPoint(1, 0, 0));

  ASSERT_OK(circle(L"Delete").Result());
  EXPECT_EQ(Count(circles), 1);
  EXPECT_HR(circle(L"Radius").Result(), E_FAIL);
}

// A line, circle or spline whose measures cannot be held is refused; large ones whose measures
// can are taken.
TEST_F(SketchEntities3DTest, SizesThatCannotBeHeldAreRefused) {
  DrawRoute();
  const Late circles = sketch_(L"SketchCircles3D");
  const Late fit = Late(host_)(L"NewCollection");
  ASSERT_OK(fit(L"Add", At(-1e308, 0, 0)).Result());
  ASSERT_OK(fit(L"Add", At(1e308, 0, 0)).Result());
  // A straight spline of degree 1 between two poles 2e308 apart. Each coordinate fits in a double,
  // whose limit is about 1.8e308, but their difference does not.
  const ZmGeNurbDefinition<3> wide{1, {{-1e308, 0, 0}, {1e308, 0, 0}}, {0, 0, 1, 1}, {}, false};
  // A shape whose poles span more than can be held is no shape at all.
  CComPtr<BSplineCurve3d> shape;
  EXPECT_HR(MakeTransient(ZmGeNurbCurve3d(wide), &shape), E_INVALIDARG);
  // Each row overflows in its own way. The first line is 2e308 long, and the second about 2.4e308
  // although its coordinates fit. Radius 1e308 is too much for the circumference already; 1e300 is
  // not, but its area would be about 3e600. Both splines span 2e308.
  const Late refusals[] = {
      lines_(L"AddByTwoPoints", At(-1e308, 0, 0), At(1e308, 0, 0), false),
      lines_(L"AddByTwoPoints", first_(L"StartSketchPoint"), At(1.7e308, 1.7e308, 0), false),
      circles(L"AddByCenterRadius", At(0, 0, 0), By(0, 0, 1), 1e308),
      circles(L"AddByCenterRadius", At(0, 0, 0), By(0, 0, 1), 1e300),
      sketch_(L"SketchSplines3D")(L"Add", fit, LONG{0x6702}),
      sketch_(L"SketchControlPointSplines3D")(L"Add", fit),
  };
  for (const Late& refusal : refusals) {
    // The distance of the element from the start of the array gives its row, which tells in a
    // failure which call was accepted.
    EXPECT_HR(refusal.Result(), E_INVALIDARG) << "in row " << &refusal - refusals;
  }
  // None of the refused calls added a curve or an end point.
  EXPECT_EQ(Count(sketch_(L"SketchEntities3D")), 5);
  const Late line = lines_(L"AddByTwoPoints", At(-1e150, 0, 0), At(1e150, 0, 0), false);
  // Squared, the length is 4e300, which still fits.
  EXPECT_DOUBLE_EQ(line(L"Length").Number(), 2e150);
  const Late circle = circles(L"AddByCenterRadius", At(0, 0, 0), By(0, 0, 1), 1e150);
  // Close to the limit from the other side: the radius squared is 1e300, so the area can be held.
  EXPECT_DOUBLE_EQ(circle(L"Area").Number(), kPi * 1e300);
}

TEST_F(SketchEntities3DTest, ArcsEndOnPointsOfTheSketch) {
  DrawRoute();
  const Late arcs = sketch_(L"SketchArcs3D");
  EXPECT_EQ(arcs(L"Type").Integer(), 0x500CD00);
  const Late half = arcs(L"AddByThreePoints", At(1, 0, 0), At(0, 1, 0), At(-1, 0, 0));
  ASSERT_OK(half.Result());
  EXPECT_EQ(half(L"Type").Integer(), 0x500CC00);
  EXPECT_NEAR(half(L"Radius").Number(), 1.0, 1e-12);
  // The middle point picks the side: from (1, 0, 0) over (0, 1, 0) to (-1, 0, 0) is half a turn.
  EXPECT_NEAR(half(L"SweepAngle").Number(), std::numbers::pi, 1e-12);
  EXPECT_NEAR(half(L"Length").Number(), std::numbers::pi, 1e-12);
  EXPECT_THAT(half(L"Center"), IsPoint(0, 0, 0));
  EXPECT_THAT(half(L"EndSketchPoint")(L"Geometry"), IsPoint(-1, 0, 0));
  EXPECT_HR(arcs(L"AddByThreePoints", At(1, 0, 0), At(2, 0, 0), At(3, 0, 0)).Result(),
            E_INVALIDARG);
  // These three places are not on one line, so it is the sketch point as the middle that is
  // refused. The middle has to be a position.
  EXPECT_HR(arcs(L"AddByThreePoints", At(1, 0, 0), first_(L"EndSketchPoint"), At(3, 0, 0)).Result(),
            E_INVALIDARG);
  // Ends are points of a 3D sketch or positions; what stands in the model is no end of an arc.
  for (const Late& other : {model_(L"WorkPoints")(L"Item", 1), model_(L"WorkPlanes")(L"Item", 1)}) {
    EXPECT_HR(arcs(L"AddByThreePoints", other, At(0, 1, 0), At(-1, 0, 0)).Result(), E_INVALIDARG);
    EXPECT_HR(arcs(L"AddByCenterStartEndPoint", At(0, 0, 0), At(1, 0, 0), other).Result(),
              E_INVALIDARG);
  }
  EXPECT_EQ(Count(arcs), 1);
  EXPECT_EQ(Count(sketch_(L"SketchCircles3D")), 0);
  // Three points of the route and the two ends of the half circle. The center gets no point, and
  // the refused arcs left none.
  EXPECT_EQ(Count(points_), 5);

  // An arc from the end of the route bends away, and follows that end when it moves.
  const Late end = second_(L"EndSketchPoint");
  // From (3, 4, 12) over (3, 5, 13) to (3, 6, 12): the center is (3, 5, 12) and the radius 1.
  const Late bend = arcs(L"AddByThreePoints", end, At(3, 5, 13), At(3, 6, 12));
  ASSERT_OK(bend.Result());
  EXPECT_TRUE(Same(bend(L"StartSketchPoint"), end));
  // The route's last line and the arc now both hang on this one point.
  EXPECT_EQ(Count(end(L"AttachedCurves")), 2);
  EXPECT_NEAR(bend(L"Radius").Number(), 1.0, 1e-12);

  const Late quarter = arcs(L"AddByCenterStartEndPoint", At(0, 0, 5), At(2, 0, 5), At(0, 2, 5));
  ASSERT_OK(quarter.Result());
  EXPECT_NEAR(quarter(L"SweepAngle").Number(), std::numbers::pi / 2, 1e-12);
  // A quarter turn at radius 2 is pi long, the same as the half turn at radius 1 above.
  EXPECT_NEAR(quarter(L"Length").Number(), std::numbers::pi, 1e-12);
  // With the normal left empty and the last argument false, the arc goes the long way round
  // between the same ends.
  const Late rest = arcs(L"AddByCenterStartEndPoint", At(0, 0, 5), At(2, 0, 5), At(0, 2, 5),
                         CComVariant(), false);
  ASSERT_OK(rest.Result());
  EXPECT_NEAR(rest(L"SweepAngle").Number(), 3 * std::numbers::pi / 2, 1e-12);
  // Center and ends are on one line, so they fit any plane through it. Without a normal the arc is
  // undecided. A normal along that line, as in the next call, is wrong, and one across it settles
  // the plane.
  EXPECT_HR(arcs(L"AddByCenterStartEndPoint", At(0, 0, 0), At(1, 0, 0), At(-1, 0, 0)).Result(),
            E_FAIL);
  EXPECT_HR(arcs(L"AddByCenterStartEndPoint", At(0, 0, 0), At(1, 0, 0), At(-1, 0, 0), By(1, 0, 0))
                .Result(),
            E_INVALIDARG);
  const Late opposite =
      arcs(L"AddByCenterStartEndPoint", At(0, 0, 0), At(1, 0, 0), At(-1, 0, 0), By(0, 0, 1));
  ASSERT_OK(opposite.Result());
  EXPECT_NEAR(opposite(L"SweepAngle").Number(), std::numbers::pi, 1e-12);

  const Late axes = arcs(L"AddByCenterAxes", At(0, 0, 0), By(0, 0, 1), By(1, 0, 0), 2.0, 0.0,
                         std::numbers::pi / 2);
  ASSERT_OK(axes.Result());
  // Starting at angle 0 on the x axis and sweeping a quarter turn at radius 2 ends at (0, 2, 0).
  EXPECT_THAT(axes(L"EndSketchPoint")(L"Geometry"), IsPoint(0, 2, 0));
  // The reference axis (1, 0, 1) is not at right angles to the normal (0, 0, 1).
  EXPECT_HR(arcs(L"AddByCenterAxes", At(0, 0, 0), By(0, 0, 1), By(1, 0, 1), 2.0, 0.0, 1.0).Result(),
            E_INVALIDARG);
  // A bend wider than the lines leave room for.
  EXPECT_HR(arcs(L"AddBetweenEntities", first_, second_, 20.0).Result(), E_INVALIDARG);

  // From (2, 0, 0) to (-2, 0, 0) the arc becomes a half turn, and undo gives the quarter back.
  ASSERT_OK(axes(L"EndSketchPoint")(L"MoveTo", At(-2, 0, 0)).Result());
  EXPECT_NEAR(axes(L"SweepAngle").Number(), std::numbers::pi, 1e-12);
  ASSERT_OK(part_->Undo());
  EXPECT_NEAR(axes(L"SweepAngle").Number(), std::numbers::pi / 2, 1e-12);

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 10, 0, 0);
  const Late proxy(ProxyOf<IDispatch>(axes.Object(), occurrence));
  EXPECT_EQ(proxy(L"Type").Integer(), 0x500CC70);
  EXPECT_THAT(proxy(L"Center"), IsPoint(10, 0, 0));
  EXPECT_THAT(proxy(L"Geometry")(L"Center"), IsPoint(10, 0, 0));
  EXPECT_DOUBLE_EQ(proxy(L"Radius").Number(), 2.0);
  // The half circle's geometry is around the origin and is read here as a place in the assembly.
  // In the part that puts the center at x = -10 and the start at 1 - 10 = -9.
  ASSERT_OK(proxy.Put(L"Geometry", half(L"Geometry")));
  EXPECT_THAT(axes(L"Center"), IsPoint(-10, 0, 0));
  EXPECT_THAT(axes(L"StartSketchPoint")(L"Geometry"), IsPoint(-9, 0, 0));

  const Late gone = half(L"StartSketchPoint");
  ASSERT_OK(half(L"Delete").Result());
  EXPECT_HR(half(L"Radius").Result(), E_FAIL);
  // Six arcs were accepted, and one of them is deleted.
  EXPECT_EQ(Count(arcs), 5);
  // The start point went with its arc, and an object whose point is gone cannot serve as an end.
  EXPECT_HR(arcs(L"AddByThreePoints", gone, At(0, 1, 0), At(-1, 0, 0)).Result(), E_FAIL);
}

// Curves strung into chains over the end points they share, as profiles take them.
class Chains3DTest : public SketchEntities3DTest {
 protected:
  using Steps3 = std::vector<std::pair<RDxCurve3*, bool>>;

  // Chains are found on the nodes of the model, so the late-bound entities have to be turned into
  // those first.
  static RDxCurve3* Curve(const Late& entity) { return NodeOf<RDxCurve3>(entity.Object()); }

  // Its curves in order, each with the way it is followed.
  static Steps3 Steps(const RDxCurveChain3& chain) {
    // Turns a chain into plain pairs that can be compared and printed as a whole.
    Steps3 steps;
    for (const RDxDirectedCurve3& step : chain) {
      steps.emplace_back(step.curve, step.forward);
    }
    return steps;
  }
};

TEST_F(Chains3DTest, ClosedAndOpenRunsAndCurvesAlone) {
  // A closed triangle given out of order with one side drawn against the others, an open run of
  // two lines, and a full circle.
  const Late& a = first_;
  const Late b = lines_(L"AddByTwoPoints", a(L"EndSketchPoint"), At(0, 3, 5), false);
  const Late run = lines_(L"AddByTwoPoints", At(9, 9, 9), At(9, 9, 12), false);
  // Drawn from the start of a to the end of b, so a loop that follows b and a their own way has to
  // take this side backwards.
  const Late c = lines_(L"AddByTwoPoints", a(L"StartSketchPoint"), b(L"EndSketchPoint"), false);
  const Late tail = lines_(L"AddByTwoPoints", run(L"EndSketchPoint"), At(9, 12, 12), false);
  const Late circle =
      sketch_(L"SketchCircles3D")(L"AddByCenterRadius", At(0, 0, 20), By(0, 0, 1), 2.0);
  for (const Late* made : {&a, &b, &run, &c, &tail, &circle}) {
    ASSERT_OK(made->Result());
  }

  // The order given here decides both the order of the chains and the curve each one starts from.
  // It mixes the three runs on purpose, as no run may depend on its curves standing next to each
  // other.
  const std::vector<RDxCurveChain3> chains =
      RDxFindChains3({Curve(b), Curve(run), Curve(a), Curve(c), Curve(tail), Curve(circle)});
  ASSERT_EQ(chains.size(), 3u);

  // The triangle starts with b, its earliest curve, and runs its way: c against its own, then a.
  EXPECT_EQ(Steps(chains[0]), (Steps3{{Curve(b), true}, {Curve(c), false}, {Curve(a), true}}));
  EXPECT_TRUE(RDxIsClosedChain3(chains[0]));
  // The ends of a step follow the way it is walked, so in a closed chain the last step ends on the
  // point where the first one starts.
  EXPECT_EQ(chains[0].front().GetStartPoint(), chains[0].back().GetEndPoint());

  EXPECT_EQ(Steps(chains[1]), (Steps3{{Curve(run), true}, {Curve(tail), true}}));
  EXPECT_FALSE(RDxIsClosedChain3(chains[1]));

  EXPECT_EQ(Steps(chains[2]), (Steps3{{Curve(circle), true}}));
  // A full circle is closed by itself, without any end points to share. An empty chain, checked
  // next, is not closed.
  EXPECT_TRUE(RDxIsClosedChain3(chains[2]));
  EXPECT_FALSE(RDxIsClosedChain3({}));
}

TEST_F(Chains3DTest, ABranchingPointEndsEveryRunThatReachesIt) {
  // Three lines from one point: no curve goes on from there, so each starts a chain of its own.
  const Late& first = first_;
  const Late second = lines_(L"AddByTwoPoints", first(L"StartSketchPoint"), At(0, 1, 0), false);
  const Late third = lines_(L"AddByTwoPoints", first(L"StartSketchPoint"), At(0, 0, 1), false);
  // Goes on from the far end of the third line, a point that just these two share, so the run can
  // pass through it.
  const Late further = lines_(L"AddByTwoPoints", third(L"EndSketchPoint"), At(0, 1, 1), false);
  for (const Late* made : {&first, &second, &third, &further}) {
    ASSERT_OK(made->Result());
  }

  const std::vector<RDxCurveChain3> chains =
      RDxFindChains3({Curve(first), Curve(second), Curve(third), Curve(further)});
  ASSERT_EQ(chains.size(), 3u);
  EXPECT_EQ(Steps(chains[0]), (Steps3{{Curve(first), true}}));
  EXPECT_EQ(Steps(chains[1]), (Steps3{{Curve(second), true}}));
  // A run may start at the branching point but not pass through it: the third line leaves it and
  // goes on into the further one.
  EXPECT_EQ(Steps(chains[2]), (Steps3{{Curve(third), true}, {Curve(further), true}}));
  for (const RDxCurveChain3& chain : chains) {
    EXPECT_FALSE(RDxIsClosedChain3(chain));
  }
}

}  // namespace
