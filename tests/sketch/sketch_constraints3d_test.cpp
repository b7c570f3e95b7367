// The geometric constraints of 3D sketches: what they record and hand back, how they go with their
// geometry and with undo, and how they are seen through occurrences. Nothing is solved.

#include <numbers>

#include "dsgmodel/sketch3d/references.h"
#include "geomlib/nurb_curve.h"
#include "sketch/ellipses3d_scene.h"
#include "support/host_test.h"
#include "support/points.h"
#include "support/solids.h"
#include "support/transients.h"

namespace {

// The variant takes its own reference on the transient point, so the point outlives the temporary
// that made it and can be passed straight on as a call argument. The cast picks the IDispatch form
// of the variant.
CComVariant At(double x, double y, double z) {
  return CComVariant(static_cast<IDispatch*>(Transient<Point>(ZmGePoint3d(x, y, z)).p));
}

// The sketch and its two lines are made by the member initialisers, so they exist in every test
// here, whether or not it calls DrawRoute. The initialisers run in the order of declaration, and
// later ones use earlier ones: the sketch needs the model, the lines need the sketch, and the
// second line needs the first. Reordering the members would read objects that are not made yet.
class SketchConstraints3DTest : public PartTest {
 protected:
  static LONG Count(const Late& collection) { return collection(L"Count").Integer(); }
  // Compares the identity of the objects, not their values, so two handles to one line match while
  // two lines of equal geometry do not.
  static bool Same(const Late& a, const Late& b) { return IsSameObject(a.Object(), b.Object()); }

  // The first two lines of a pipe route, the second going on from the end of the first.
  void DrawRoute() {
    // The lines are drawn by the time this runs. It checks the results that the member
    // initialisers could not assert on, so that a failed line is reported here rather than as a
    // puzzling mismatch later.
    ASSERT_OK(first_.Result());
    ASSERT_OK(second_.Result());
  }

  const Late model_{part_.Script()};
  const Late sketch_ = model_(L"Sketches3D")(L"Add");
  const Late lines_ = sketch_(L"SketchLines3D");
  const Late constraints_ = sketch_(L"GeometricConstraints3D");
  // The lengths are chosen to come out whole: this line is 5 long (3, 4), the next is 12 long and
  // upright, and the far end lies 13 from the origin (9 + 16 + 144 = 169). The dimension tests
  // below rely on these numbers.
  const Late first_ = lines_(L"AddByTwoPoints", At(0, 0, 0), At(3, 4, 0), false);
  // The start is handed over as the sketch point of the first line, not as coordinates.
  const Late second_ = lines_(L"AddByTwoPoints", first_(L"EndSketchPoint"), At(3, 4, 12), false);
};

TEST_F(SketchConstraints3DTest, ARouteLineHeldToTheZAxisIsRecordedAndMovesNothing) {
  DrawRoute();
  EXPECT_EQ(constraints_(L"Type").Integer(), 0x500D800);
  EXPECT_EQ(Count(constraints_), 0);
  // Going on from the end of the first line is not itself counted as a constraint, so the lists
  // start out empty.
  EXPECT_EQ(Count(second_(L"Constraints")), 0);

  // The line already runs along Z, and its length of 12 is read again below to show that recording
  // the constraint left it as it was.
  const Late upright = constraints_(L"AddParallelToZAxis", second_);
  ASSERT_OK(upright.Result());
  EXPECT_EQ(upright(L"Type").Integer(), 0x502A900);
  EXPECT_TRUE(Same(upright(L"Entity"), second_));
  EXPECT_TRUE(Same(upright(L"Parent"), sketch_));
  EXPECT_TRUE(upright(L"ServiceFlag").Flag());
  EXPECT_EQ(Count(second_(L"Constraints")), 1);
  // One constraint can be reached by two ways, through the line and through the sketch, and both
  // must hand back the same object.
  EXPECT_TRUE(Same(second_(L"Constraints")(L"Item", 1), upright));
  EXPECT_EQ(second_(L"Constraints")(L"Type").Integer(), 0x500D700);
  EXPECT_EQ(Count(constraints_), 1);
  EXPECT_TRUE(Same(constraints_(L"Item", 1), upright));
  EXPECT_DOUBLE_EQ(second_(L"Length").Number(), 12.0);
  // Items are numbered from 1, so with one constraint present 0 and 2 are the nearest indices on
  // either side of the valid one.
  for (const LONG index : {0, 2}) {
    EXPECT_HR(constraints_(L"Item", index).Result(), E_INVALIDARG);
  }

  // Neither two lines nor the two ends of one line are accepted as a coincident pair. The count of
  // 1 afterwards shows that a refused call leaves nothing behind in the sketch.
  EXPECT_HR(constraints_(L"AddCoincident", first_, second_).Result(), E_INVALIDARG);
  EXPECT_HR(constraints_(L"AddCoincident", first_(L"StartSketchPoint"), first_(L"EndSketchPoint"))
                .Result(),
            E_INVALIDARG);
  EXPECT_EQ(Count(constraints_), 1);
}

// Walks a table that pairs each method with the type its constraint must report, using the same
// line throughout. The line ends up held parallel to three axes and three planes at once, which no
// real line could satisfy; the calls succeed because constraints are recorded and not solved.
TEST_F(SketchConstraints3DTest, EachAxisAndPlaneHasItsKind) {
  DrawRoute();
  const struct {
    const wchar_t* add;
    LONG type;
  } kinds[] = {
      {L"AddParallelToXAxis", 0x502A700},   {L"AddParallelToYAxis", 0x502A800},
      {L"AddParallelToZAxis", 0x502A900},   {L"AddParallelToXYPlane", 0x502AA00},
      {L"AddParallelToYZPlane", 0x502AB00}, {L"AddParallelToXZPlane", 0x502AC00},
  };
  LONG made = 0;
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.add);
    const Late constraint = constraints_(kind.add, first_);
    ASSERT_OK(constraint.Result());
    EXPECT_EQ(constraint(L"Type").Integer(), kind.type);
    EXPECT_TRUE(Same(constraint(L"Entity"), first_));
    // The counter goes up by one for each accepted call. As the refused calls below come after
    // this check, a constraint that one of them left behind would show up in the next round, or in
    // the final count of 6.
    EXPECT_EQ(Count(constraints_), ++made);
    // A point has no direction to hold.
    EXPECT_HR(constraints_(kind.add, first_(L"StartSketchPoint")).Result(), E_INVALIDARG);
    // A work plane is refused as the entity to be held, just as the point is.
    EXPECT_HR(constraints_(kind.add, model_(L"WorkPlanes")(L"Item", 1)).Result(), E_INVALIDARG);
  }
  EXPECT_EQ(Count(first_(L"Constraints")), 6);
  EXPECT_EQ(Count(constraints_), 6);
}

TEST_F(SketchConstraints3DTest, ParallelLinesNameBothEntities) {
  DrawRoute();
  // The two lines stand at right angles, yet the parallel constraint is accepted, because the
  // geometry is not compared with what the constraint asks for.
  const Late between = constraints_(L"AddParallel", first_, second_);
  ASSERT_OK(between.Result());
  EXPECT_EQ(between(L"Type").Integer(), 0x5013700);
  EXPECT_TRUE(Same(between(L"Entity1"), first_));
  EXPECT_TRUE(Same(between(L"Entity2"), second_));

  // The line goes first, whichever argument it is.
  const Late axis = model_(L"WorkAxes")(L"Item", 3);
  // The work axis is passed first on purpose, to show that the order of the arguments does not
  // decide which entity is Entity1. AddCollinear behaves differently and keeps the order given.
  const Late toAxis = constraints_(L"AddParallel", axis, first_);
  ASSERT_OK(toAxis.Result());
  EXPECT_TRUE(Same(toAxis(L"Entity1"), first_));
  EXPECT_TRUE(Same(toAxis(L"Entity2"), axis));
  EXPECT_EQ(Count(constraints_), 2);

  // Two work axes give no sketch line to hold, a point has no direction, and a line cannot be
  // parallel to itself. All three are turned down as invalid arguments, and the count stays at 2.
  EXPECT_HR(constraints_(L"AddParallel", axis, axis).Result(), E_INVALIDARG);
  EXPECT_HR(constraints_(L"AddParallel", first_, first_(L"EndSketchPoint")).Result(), E_INVALIDARG);
  EXPECT_HR(constraints_(L"AddParallel", first_, first_).Result(), E_INVALIDARG);
  EXPECT_EQ(Count(constraints_), 2);
}

// The same handle is kept through deletion and undo. It must fail while its constraint is gone and
// work again once undo brings the constraint back, so callers need not fetch it anew.
TEST_F(SketchConstraints3DTest, ConstraintsGoWithTheirGeometryAndComeBackWithUndo) {
  DrawRoute();
  const Late upright = constraints_(L"AddParallelToZAxis", second_);
  ASSERT_OK(upright.Result());
  ASSERT_OK(upright(L"Delete").Result());
  EXPECT_EQ(Count(constraints_), 0);
  // After deletion the constraint no longer gives its entity and cannot be deleted again, but its
  // type and its parent sketch can still be read.
  EXPECT_HR(upright(L"Entity").Result(), E_FAIL);
  EXPECT_HR(upright(L"Delete").Result(), E_FAIL);
  EXPECT_EQ(upright(L"Type").Integer(), 0x502A900);
  EXPECT_TRUE(Same(upright(L"Parent"), sketch_));

  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Count(constraints_), 1);
  // Undo revives the constraint behind the old handle, together with its link to the line.
  EXPECT_TRUE(Same(upright(L"Entity"), second_));

  // Deleting the line takes its constraint along, and a single undo restores both, so the two
  // removals form one step.
  ASSERT_OK(second_(L"Delete").Result());
  EXPECT_EQ(Count(constraints_), 0);
  EXPECT_HR(upright(L"Entity").Result(), E_FAIL);
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Count(constraints_), 1);
  EXPECT_EQ(Count(second_(L"Constraints")), 1);

  // The first undo only took back the deletion of the line.
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Count(constraints_), 0);
}

// The part is placed 10 along X, so the line's end at (3, 4, 12) must read as (13, 4, 12). Types
// seen through the occurrence differ from the native ones in their last two hex digits: 0x502A900
// becomes 0x502A970.
TEST_F(SketchConstraints3DTest, ThroughAnOccurrenceConstraintsAreProxies) {
  DrawRoute();
  const Late upright = constraints_(L"AddParallelToZAxis", second_);
  ASSERT_OK(upright.Result());
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 10, 0, 0);
  const Late proxy(ProxyOf<IDispatch>(sketch_.Object(), occurrence));
  const Late seen = proxy(L"GeometricConstraints3D")(L"Item", 1);
  EXPECT_EQ(seen(L"Type").Integer(), 0x502A970);
  EXPECT_EQ(seen(L"Entity")(L"Type").Integer(), 0x500C870);
  EXPECT_THAT(seen(L"Entity")(L"EndSketchPoint")(L"Geometry"), IsPoint(13, 4, 12));
  // The proxy is an object of its own that leads back to the native constraint, and its parent is
  // the proxy of the sketch, not the sketch itself.
  EXPECT_TRUE(Same(seen(L"NativeObject"), upright));
  EXPECT_TRUE(Same(seen(L"Parent"), proxy));
  EXPECT_FALSE(Same(seen, upright));

  // Both the collection and the line are reached through the occurrence, yet the constraint is
  // stored in the part's own sketch: the native collection counts 2 afterwards.
  const Late added = proxy(L"GeometricConstraints3D")(L"AddParallelToXYPlane",
                                                      proxy(L"SketchLines3D")(L"Item", 1));
  ASSERT_OK(added.Result());
  EXPECT_EQ(added(L"Type").Integer(), 0x502AA70);
  EXPECT_EQ(Count(constraints_), 2);
}

// Makes seven constraints of different kinds, checks which entity each reports in which place, and
// then tries pairs that must be refused. No accepted pair has to fulfil its constraint beforehand.
TEST_F(SketchConstraints3DTest, PairsAreCheckedAndRecordedInOrder) {
  DrawRoute();
  const Late start = first_(L"StartSketchPoint");
  const Late axis = model_(L"WorkAxes")(L"Item", 1);
  const CComVariant up(static_cast<IDispatch*>(Transient<Vector>(ZmGeVector3d(0, 0, 1)).p));
  const Late circle = sketch_(L"SketchCircles3D")(L"AddByCenterRadius", At(0, 0, 0), up, 2.0);
  ASSERT_OK(circle.Result());

  const Late on = constraints_(L"AddCoincident", start, second_);
  ASSERT_OK(on.Result());
  EXPECT_EQ(on(L"Type").Integer(), 0x500DB00);
  EXPECT_TRUE(Same(on(L"Point"), start));
  EXPECT_TRUE(Same(on(L"Entity2"), second_));
  // WorkPoint and ConnectedObject are empty here because the point is tied to a line of the same
  // sketch. The Redefine test further down shows them filled.
  EXPECT_EQ(on(L"WorkPoint").Object(), nullptr);
  EXPECT_EQ(on(L"ConnectedObject").Object(), nullptr);

  // The point at (3, 4, 12) is far from the line's middle at (1.5, 2, 0), and the constraint is
  // recorded all the same.
  const Late half = constraints_(L"AddMidpoint", second_(L"EndSketchPoint"), first_);
  ASSERT_OK(half.Result());
  EXPECT_EQ(half(L"Type").Integer(), 0x501BD00);
  EXPECT_TRUE(Same(half(L"Line"), first_));
  EXPECT_TRUE(Same(half(L"Point"), second_(L"EndSketchPoint")));

  // The axis stays Entity1 as given, whereas AddParallel would have moved the line to the front.
  const Late along = constraints_(L"AddCollinear", axis, first_);
  ASSERT_OK(along.Result());
  EXPECT_EQ(along(L"Type").Integer(), 0x5013900);
  EXPECT_TRUE(Same(along(L"Entity1"), axis));
  const Late square = constraints_(L"AddPerpendicular", first_, second_);
  ASSERT_OK(square.Result());
  EXPECT_EQ(square(L"Type").Integer(), 0x5013600);
  // The lines are 5 and 12 long, so they are equal in the record alone.
  const Late same = constraints_(L"AddEqual", first_, second_);
  ASSERT_OK(same.Result());
  EXPECT_EQ(same(L"Type").Integer(), 0x5029700);
  EXPECT_TRUE(Same(same(L"Entity2"), second_));
  const Late held = constraints_(L"AddGround", start);
  ASSERT_OK(held.Result());
  EXPECT_EQ(held(L"Type").Integer(), 0x5013800);
  EXPECT_TRUE(Same(held(L"Entity"), start));
  // The text given with a custom constraint is stored with it and comes back unchanged as its
  // owner id.
  const Late kept = constraints_(L"AddCustom", circle, L"router add-in");
  ASSERT_OK(kept.Result());
  EXPECT_EQ(kept(L"Type").Integer(), 0x5015400);
  EXPECT_EQ(kept(L"OwnerId").Text(), L"router add-in");
  // Seven are coincident, midpoint, collinear, perpendicular, equal, ground and custom. The start
  // point lists two of them, the coincident and the ground.
  EXPECT_EQ(Count(constraints_), 7);
  EXPECT_EQ(Count(start(L"Constraints")), 2);

  // A line cannot equal a circle or a point, two work axes cannot be collinear or perpendicular to
  // one another, and a circle is neither collinear with a line nor has a midpoint.
  EXPECT_HR(constraints_(L"AddEqual", first_, circle).Result(), E_INVALIDARG);
  EXPECT_HR(constraints_(L"AddEqual", start, first_).Result(), E_INVALIDARG);
  EXPECT_HR(constraints_(L"AddCollinear", axis, axis).Result(), E_INVALIDARG);
  EXPECT_HR(constraints_(L"AddCollinear", first_, circle).Result(), E_INVALIDARG);
  EXPECT_HR(constraints_(L"AddPerpendicular", axis, axis).Result(), E_INVALIDARG);
  EXPECT_HR(constraints_(L"AddMidpoint", start, circle).Result(), E_INVALIDARG);
  EXPECT_EQ(Count(constraints_), 7);

  // One undo takes back the custom constraint, the last one accepted. The six refused calls in
  // between therefore left no undo steps of their own.
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Count(constraints_), 6);
  EXPECT_HR(kept(L"OwnerId").Result(), E_FAIL);
}

// A coincident constraint given another target ties its point there, and moves nothing; given
// one of its own entities it goes.
TEST_F(SketchConstraints3DTest, CoincidentConstraintsAreTiedAgainOrRemoved) {
  DrawRoute();
  const Late point = sketch_(L"SketchPoints3D")(L"Add", At(1, 1, 1));
  const Late tie = constraints_(L"AddCoincident", point, second_);
  ASSERT_OK(tie.Result());
  const Late origin = model_(L"WorkPoints")(L"Item", 1);

  // The work point shows up under three properties at once, as WorkPoint, as ConnectedObject and
  // as Entity2, while the tied sketch point stays the same and keeps its position (1, 1, 1).
  ASSERT_OK(tie(L"Redefine", origin).Result());
  EXPECT_TRUE(Same(tie(L"WorkPoint"), origin));
  EXPECT_TRUE(Same(tie(L"ConnectedObject"), origin));
  EXPECT_TRUE(Same(tie(L"Entity2"), origin));
  EXPECT_TRUE(Same(tie(L"Point"), point));
  EXPECT_THAT(point(L"Geometry"), IsPoint(1, 1, 1));

  // Back on a sketch line, ConnectedObject is empty again. The new line lists the tie, and the
  // second line, which had it first, has dropped it.
  ASSERT_OK(tie(L"Redefine", first_).Result());
  EXPECT_TRUE(Same(tie(L"Entity2"), first_));
  EXPECT_EQ(tie(L"ConnectedObject").Object(), nullptr);
  EXPECT_EQ(Count(first_(L"Constraints")), 1);
  EXPECT_EQ(Count(second_(L"Constraints")), 0);

  const RDxBody* block = AddBlock(part_, 4, 2, 3);
  const CComPtr<IDispatch> corner = ObjectOf<IDispatch>(part_, PartsOf<MIxVERTEX>(block)[0]);
  ASSERT_OK(tie(L"Redefine", corner).Result());
  EXPECT_TRUE(IsSameObject(tie(L"Vertex").Object(), corner));
  EXPECT_TRUE(IsSameObject(tie(L"ConnectedObject").Object(), corner));
  EXPECT_EQ(tie(L"WorkPoint").Object(), nullptr);
  EXPECT_TRUE(Same(tie(L"Point"), point));

  // A point of a flat sketch is another kind of target from outside the 3D sketch, and moving the
  // tie to it makes the tie let go of the vertex.
  const Late flat = model_(L"Sketches")(L"Add", model_(L"WorkPlanes")(L"Item", 3));
  const Late flatPoint =
      flat(L"SketchPoints")(L"Add", Late(RunningHost())(L"Point2d", 2.0, 3.0), false);
  ASSERT_OK(flatPoint.Result());
  // What kept the vertex for the tie goes when the tie moves on.
  const auto helperOf = [&]() -> RSeRef<RDxGeometry3> {
    // Among the geometries the tie holds, its own point is an RDxPoint3 that belongs to a 3D
    // sketch. The first one that fails either test is what stands for the outside target.
    for (RDxGeometry3* held : NodeOf<RDxCoincident3>(tie.Object())->GetGeometries()) {
      if (!KxIsA<RDxPoint3>(held) || held->GetSketch3d() == nullptr) {
        return held;
      }
    }
    return nullptr;
  };
  // The reference is taken while the tie is still on the vertex, because it is checked again after
  // the tie has moved. It must read as null then, which shows that the helper was removed and not
  // merely unlinked.
  const RSeRef<RDxGeometry3> vertexHelper = helperOf();
  ASSERT_TRUE(vertexHelper.get());
  ASSERT_OK(tie(L"Redefine", flatPoint).Result());
  EXPECT_TRUE(Same(tie(L"ConnectedObject"), flatPoint));
  EXPECT_EQ(tie(L"Vertex").Object(), nullptr);
  EXPECT_FALSE(vertexHelper.get());

  // Anything else is refused before the model is asked; undo ties the point to the vertex again.
  const CComVariant up(static_cast<IDispatch*>(Transient<Vector>(ZmGeVector3d(0, 0, 1)).p));
  // The circle is drawn before the refused Redefine, so it is an undo step of its own. The first
  // undo below removes the circle and the second takes back the move to the flat point; the
  // refused call adds no step.
  const Late circle = sketch_(L"SketchCircles3D")(L"AddByCenterRadius", At(0, 0, 0), up, 2.0);
  EXPECT_HR(tie(L"Redefine", circle).Result(), E_FAIL);
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  EXPECT_TRUE(IsSameObject(tie(L"ConnectedObject").Object(), corner));

  // Its own point is no target; what it is tied to takes it away.
  EXPECT_HR(tie(L"Redefine", point).Result(), E_FAIL);
  // The count is taken relative to this moment, so the check holds whatever else the sketch lists
  // by now.
  const LONG before = Count(constraints_);
  // The tie is already on this vertex, so naming it again deletes the tie instead of redefining
  // it, and reading its point fails from then on.
  ASSERT_OK(tie(L"Redefine", corner).Result());
  EXPECT_EQ(Count(constraints_), before - 1);
  EXPECT_HR(tie(L"Point").Result(), E_FAIL);
}

// An ellipse and a fixed spline keep the planes that they are drawn in.
TEST_F(SketchConstraints3DTest, CurvesOfTheirOwnPlaneAreNotHeldToAnother) {
  DrawRoute();
  DrawEllipse3d(*NodeOf<RDxSketch3d>(sketch_.Object()),
                {ZmGePoint3d(0, 0, 0), ZmGeVector3d::kXAxis, ZmGeVector3d::kYAxis, 3, 2, 0,
                 2 * std::numbers::pi});
  const Late ellipse = sketch_(L"SketchEllipses3D")(L"Item", 1);
  ASSERT_OK(ellipse.Result());
  // A spline of degree 1 with two control points and the knots 0, 0, 1, 1 is a straight segment
  // from (0, 0, 0) to (0, 1, 0). Even this straight shape is refused by the plane constraints
  // below, so the kind of curve decides and not its form.
  const ZmGeNurbDefinition<3> segment{1, {{0, 0, 0}, {0, 1, 0}}, {0, 0, 1, 1}, {}, false};
  const CComVariant shape(
      static_cast<IDispatch*>(Transient<BSplineCurve3d>(ZmGeNurbCurve3d(segment)).p));
  const Late fixed = sketch_(L"SketchFixedSplines3D")(L"Add", shape);
  ASSERT_OK(fixed.Result());
  const Late floor = model_(L"WorkPlanes")(L"Item", 3);
  // Counted after both curves are drawn, so that whatever drawing them may have added does not
  // disturb the sum at the end.
  const LONG before = Count(constraints_);

  for (const wchar_t* add :
       {L"AddParallelToXYPlane", L"AddParallelToYZPlane", L"AddParallelToXZPlane"}) {
    SCOPED_TRACE(add);
    // The ellipse is spanned by the X and Y axes and so is parallel to the XY plane already, but
    // it is turned down for that plane too.
    EXPECT_HR(constraints_(add, ellipse).Result(), E_INVALIDARG);
    EXPECT_HR(constraints_(add, fixed).Result(), E_INVALIDARG);
    // The same method takes a line, which shows that the refusals come from the curves and not
    // from the method.
    EXPECT_OK(constraints_(add, first_).Result());
  }
  EXPECT_HR(constraints_(L"AddOnFace", ellipse, floor).Result(), E_INVALIDARG);
  EXPECT_OK(constraints_(L"AddOnFace", fixed, floor).Result());
  // The four are the line's three plane constraints and the fixed spline laid on the work plane.
  // The ellipse adds none.
  EXPECT_EQ(Count(constraints_), before + 4);
}

// Tangent and smooth constraints want two curves that meet. The route's lines do so at (3, 4, 0),
// and it is enough that they meet: they form a right angle there and are still accepted.
TEST_F(SketchConstraints3DTest, CurvesThatMeetTouchAndEntitiesLieOnPlanes) {
  DrawRoute();
  const Late touching = constraints_(L"AddTangent", first_, second_, At(3, 4, 0));
  ASSERT_OK(touching.Result());
  EXPECT_EQ(touching(L"Type").Integer(), 0x5011100);
  EXPECT_TRUE(Same(touching(L"Entity2"), second_));
  // Only a spline has a tangent of its own to turn.
  EXPECT_HR(touching(L"ReverseDirection").Result(), E_FAIL);
  // The lines are given in reverse to show that the order of the arguments is kept, with the
  // second line as Entity1.
  const Late smooth = constraints_(L"AddSmooth", second_, first_);
  ASSERT_OK(smooth.Result());
  EXPECT_EQ(smooth(L"Type").Integer(), 0x5016600);
  EXPECT_TRUE(Same(smooth(L"Entity1"), second_));

  const Late plane = model_(L"WorkPlanes")(L"Item", 3);
  const Late lying = constraints_(L"AddOnFace", first_, plane);
  ASSERT_OK(lying.Result());
  EXPECT_EQ(lying(L"Type").Integer(), 0x502AD00);
  EXPECT_TRUE(Same(lying(L"Entity1"), first_));
  EXPECT_TRUE(Same(lying(L"Entity2"), plane));
  ASSERT_OK(lying(L"Delete").Result());
  EXPECT_EQ(Count(constraints_), 2);

  // This line shares no point with the route, so a tangent to it is refused.
  const Late apart = lines_(L"AddByTwoPoints", At(9, 9, 9), At(9, 9, 8), false);
  EXPECT_HR(constraints_(L"AddTangent", first_, apart).Result(), E_INVALIDARG);
  EXPECT_HR(constraints_(L"AddTangent", first_, plane).Result(), E_INVALIDARG);
  // A plane where the touching point belongs gives E_FAIL, while an unsuitable entity, as in the
  // calls around it, gives E_INVALIDARG.
  EXPECT_HR(constraints_(L"AddTangent", first_, second_, plane).Result(), E_FAIL);
  EXPECT_HR(constraints_(L"AddOnFace", first_, second_).Result(), E_INVALIDARG);
  EXPECT_EQ(Count(constraints_), 2);
}

// A driven dimension reads its value from the geometry, and a driving one keeps its value. The
// test takes one dimension through both states and moves the same end point each time.
TEST_F(SketchConstraints3DTest, ADrivenLineLengthFollowsItsLine) {
  DrawRoute();
  const Late dimensions = sketch_(L"DimensionConstraints3D");
  EXPECT_EQ(dimensions(L"Type").Integer(), 0x5014A00);
  EXPECT_EQ(Count(dimensions), 0);
  EXPECT_HR(dimensions(L"Item", 1).Result(), E_INVALIDARG);

  // The empty variant leaves the place of the text open, and it falls to the middle of the line at
  // (1.5, 2, 0). The last argument makes the dimension driven.
  const Late length = dimensions(L"AddLineLength", first_, CComVariant(), true);
  ASSERT_OK(length.Result());
  EXPECT_EQ(length(L"Type").Integer(), 0x5014F00);
  EXPECT_TRUE(length(L"Driven").Flag());
  EXPECT_DOUBLE_EQ(length(L"Parameter")(L"Value").Number(), 5.0);
  EXPECT_THAT(length(L"TextPoint"), IsPoint(1.5, 2, 0));
  EXPECT_TRUE(Same(length(L"Line"), first_));
  EXPECT_TRUE(Same(length(L"Parent"), sketch_));
  EXPECT_EQ(Count(length(L"DimensionPoints")), 2);
  // The plane holds the line and the Z axis, which is least parallel to it.
  const Late normal = length(L"DimensionPlane")(L"Normal");
  // The line's direction (0.6, 0.8, 0) crossed with Z (0, 0, 1) gives (0.8, -0.6, 0).
  EXPECT_NEAR(normal(L"X").Number(), 0.8, 1e-12);
  EXPECT_NEAR(normal(L"Y").Number(), -0.6, 1e-12);
  EXPECT_NEAR(normal(L"Z").Number(), 0.0, 1e-12);
  EXPECT_THAT(length(L"DimensionPoints")(L"Item", 2), IsPoint(3, 4, 0));
  EXPECT_EQ(Count(dimensions), 1);
  // Dimensions and geometric constraints are kept in separate collections of the sketch, but the
  // line's own list holds the dimension as well.
  EXPECT_EQ(Count(constraints_), 0);
  EXPECT_TRUE(Same(first_(L"Constraints")(L"Item", 1), length));

  // Moving the start from (0, 0, 0) to (3, 0, 0) leaves a line from there to (3, 4, 0), so both
  // the length and the driven value become 4. Undo brings both back.
  ASSERT_OK(first_(L"StartSketchPoint")(L"MoveTo", At(3, 0, 0)).Result());
  EXPECT_DOUBLE_EQ(first_(L"Length").Number(), 4.0);
  EXPECT_DOUBLE_EQ(length(L"Parameter")(L"Value").Number(), 4.0);
  ASSERT_OK(part_->Undo());
  EXPECT_DOUBLE_EQ(length(L"Parameter")(L"Value").Number(), 5.0);

  // A driving length moves nothing, since nothing is solved.
  ASSERT_OK(length.Put(L"Driven", false));
  EXPECT_FALSE(length(L"Driven").Flag());
  // Setting the state that it already has is accepted and is not an error.
  ASSERT_OK(length.Put(L"Driven", false));
  ASSERT_OK(first_(L"StartSketchPoint")(L"MoveTo", At(3, 0, 0)).Result());
  // The line is 4 long again, but the value stays at 5 because the dimension now drives.
  EXPECT_DOUBLE_EQ(length(L"Parameter")(L"Value").Number(), 5.0);

  // The variant made by At lives until the end of the whole statement, so the raw pointer taken
  // from it is valid during the call.
  ASSERT_OK(length.Put(L"TextPoint", At(1, 1, 1).pdispVal));
  EXPECT_THAT(length(L"TextPoint"), IsPoint(1, 1, 1));
  EXPECT_FALSE(length(L"ConstraintFlag").Flag());
  ASSERT_OK(length.Put(L"ConstraintFlag", true));
  EXPECT_TRUE(length(L"ConstraintFlag").Flag());

  EXPECT_HR(dimensions(L"AddLineLength", first_(L"EndSketchPoint")).Result(), E_INVALIDARG);
  ASSERT_OK(length(L"Delete").Result());
  EXPECT_EQ(Count(dimensions), 0);
  EXPECT_HR(length(L"Parameter").Result(), E_FAIL);
}

// The work point is passed first, yet the sketch point becomes PointOne. DimensionPoints follow
// the same order, so item 1 is the sketch point's position.
TEST_F(SketchConstraints3DTest, TwoPointDistancesTakeTheSketchPointFirst) {
  DrawRoute();
  const Late dimensions = sketch_(L"DimensionConstraints3D");
  const Late origin = model_(L"WorkPoints")(L"Item", 1);
  const Late distance =
      dimensions(L"AddTwoPointDistance", origin, second_(L"EndSketchPoint"), At(0, 0, 9));
  ASSERT_OK(distance.Result());
  EXPECT_EQ(distance(L"Type").Integer(), 0x5014D00);
  // With the last argument left out the dimension is driving, and its value starts from the
  // measured distance: the root of 9 + 16 + 144 is 13.
  EXPECT_FALSE(distance(L"Driven").Flag());
  EXPECT_DOUBLE_EQ(distance(L"Parameter")(L"Value").Number(), 13.0);
  EXPECT_TRUE(Same(distance(L"PointOne"), second_(L"EndSketchPoint")));
  EXPECT_TRUE(Same(distance(L"PointTwo"), origin));
  EXPECT_THAT(distance(L"TextPoint"), IsPoint(0, 0, 9));
  EXPECT_HR(dimensions(L"AddTwoPointDistance", first_, origin).Result(), E_INVALIDARG);
  EXPECT_EQ(Count(dimensions), 1);

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 10, 0, 0);
  const Late proxy(ProxyOf<IDispatch>(sketch_.Object(), occurrence));
  const Late seen = proxy(L"DimensionConstraints3D")(L"Item", 1);
  EXPECT_EQ(seen(L"Type").Integer(), 0x5014D70);
  // The text point is moved with the occurrence just as the geometry is: (0, 0, 9) reads as (10,
  // 0, 9).
  EXPECT_THAT(seen(L"TextPoint"), IsPoint(10, 0, 9));
  EXPECT_THAT(seen(L"DimensionPoints")(L"Item", 1), IsPoint(13, 4, 12));
  EXPECT_TRUE(Same(seen(L"NativeObject"), distance));
}

TEST_F(SketchConstraints3DTest, TwoLineAnglesAreMeasuredBetweenDirections) {
  DrawRoute();
  const Late dimensions = sketch_(L"DimensionConstraints3D");
  const Late angle = dimensions(L"AddTwoLineAngle", first_, second_, CComVariant(), true);
  ASSERT_OK(angle.Result());
  EXPECT_EQ(angle(L"Type").Integer(), 0x5014C00);
  EXPECT_DOUBLE_EQ(angle(L"Parameter")(L"Value").Number(), std::numbers::pi / 2);
  // With no place given, the text lands halfway between the middles of the two lines: (1.5, 2, 0)
  // and (3, 4, 6) give (2.25, 3, 3).
  EXPECT_THAT(angle(L"TextPoint"), IsPoint(2.25, 3, 3));
  EXPECT_TRUE(Same(angle(L"LineTwo"), second_));
  EXPECT_EQ(Count(angle(L"DimensionPoints")), 4);

  // The second line leans over to 45 degrees from the first.
  ASSERT_OK(second_(L"EndSketchPoint")(L"MoveTo", At(3 + 3 * 5, 4 + 4 * 5, 25)).Result());
  // The end moves to (18, 24, 25), so from (3, 4, 0) the line runs (15, 20, 25). That is 25 along
  // the first line's direction and 25 up, which makes the angle a quarter of pi.
  EXPECT_NEAR(angle(L"Parameter")(L"Value").Number(), std::numbers::pi / 4, 1e-12);
  EXPECT_HR(dimensions(L"AddTwoLineAngle", first_, first_(L"EndSketchPoint")).Result(),
            E_INVALIDARG);
  EXPECT_EQ(Count(dimensions), 1);
}

// The work plane used here lies at z = 0, so the distance equals the point's height: 12 at first
// and 7 after the move. The second dimension point is the foot of the point on the plane, and the
// text sits halfway between them.
TEST_F(SketchConstraints3DTest, PointsAreMeasuredFromWorkPlanes) {
  DrawRoute();
  const Late dimensions = sketch_(L"DimensionConstraints3D");
  const Late floor = model_(L"WorkPlanes")(L"Item", 3);
  const Late top = second_(L"EndSketchPoint");
  const Late height = dimensions(L"AddPointAndPlaneDistance", top, floor, CComVariant(), true);
  ASSERT_OK(height.Result());
  EXPECT_EQ(height(L"Type").Integer(), 0x5014E00);
  EXPECT_DOUBLE_EQ(height(L"Parameter")(L"Value").Number(), 12.0);
  EXPECT_THAT(height(L"TextPoint"), IsPoint(3, 4, 6));
  EXPECT_TRUE(Same(height(L"Point"), top));
  EXPECT_TRUE(Same(height(L"Plane"), floor));
  EXPECT_THAT(height(L"DimensionPoints")(L"Item", 2), IsPoint(3, 4, 0));
  ASSERT_OK(top(L"MoveTo", At(3, 4, 7)).Result());
  EXPECT_DOUBLE_EQ(height(L"Parameter")(L"Value").Number(), 7.0);

  // The plane may not be replaced by a line, nor the point by one, and neither attempt leaves a
  // dimension behind.
  EXPECT_HR(dimensions(L"AddPointAndPlaneDistance", top, first_).Result(), E_INVALIDARG);
  EXPECT_HR(dimensions(L"AddPointAndPlaneDistance", first_, floor).Result(), E_INVALIDARG);
  EXPECT_EQ(Count(dimensions), 1);
}

TEST_F(SketchConstraints3DTest, PlanesAreFoundForDimensionsYetToBeMade) {
  DrawRoute();
  const Late dimensions = sketch_(L"DimensionConstraints3D");
  // Packs the entities into a collection made by the host, which is the form FindPlaneForEntities
  // takes them in. Pointers are passed so that the handles need not be copied into the list.
  const auto listOf = [](std::initializer_list<const Late*> items) {
    const Late list = Late(RunningHost())(L"NewCollection");
    for (const Late* item : items) {
      EXPECT_OK(list(L"Add", item->Object()).Result());
    }
    return list;
  };
  // Gives just the normal of the plane found. The checks use isParallelTo, so a normal that points
  // the opposite way passes as well.
  const auto normalOf = [&](const Late& list) {
    const Late normal = dimensions(L"FindPlaneForEntities", list.Object())(L"Normal");
    return ZmGeVector3d(normal(L"X").Number(), normal(L"Y").Number(), normal(L"Z").Number());
  };
  // Two lines that meet span their plane; one line takes the model axis least parallel to it.
  EXPECT_TRUE(normalOf(listOf({&first_, &second_})).isParallelTo(ZmGeVector3d(0.8, -0.6, 0)));
  EXPECT_TRUE(normalOf(listOf({&first_})).isParallelTo(ZmGeVector3d(0.8, -0.6, 0)));
  const Late bottom = first_(L"StartSketchPoint");
  const Late floor = model_(L"WorkPlanes")(L"Item", 3);
  const Late top = second_(L"EndSketchPoint");
  // For a plane and a point the result stands upright on the given plane: a normal along Y means
  // that it contains the direction of Z.
  EXPECT_TRUE(normalOf(listOf({&floor, &top})).isParallelTo(ZmGeVector3d(0, 1, 0)));

  // This line runs along Y at height 5 while the first lies at height 0, so they neither meet nor
  // run parallel and no plane holds both.
  const Late skew = lines_(L"AddByTwoPoints", At(0, 0, 5), At(0, 1, 5), false);
  EXPECT_HR(dimensions(L"FindPlaneForEntities", listOf({&first_, &skew}).Object()).Result(),
            E_FAIL);
  EXPECT_HR(dimensions(L"FindPlaneForEntities", listOf({&floor, &floor}).Object()).Result(),
            E_INVALIDARG);
  // A lone point in place of a collection fails with E_FAIL, unlike a collection whose entities
  // make no valid pair, which gives E_INVALIDARG.
  EXPECT_HR(dimensions(L"FindPlaneForEntities", bottom.Object()).Result(), E_FAIL);
}

// A spline through fit points is a relation of its sketch, which the sketch lists and deletes with
// the spline; its points list it not.
TEST_F(SketchConstraints3DTest, ASplineIsLedThroughItsFitPoints) {
  const Late points = Late(RunningHost())(L"NewCollection");
  for (const CComVariant& at : {At(0, 0, 0), At(1, 1, 0), At(2, 0, 1)}) {
    ASSERT_OK(points(L"Add", at).Result());
  }
  const Late spline = sketch_(L"SketchSplines3D")(L"Add", points.Object(), 0x6702);
  ASSERT_OK(spline.Result());
  // The spline's relation appears without having been asked for. The two route lines are in the
  // sketch too but add nothing to the count.
  ASSERT_EQ(Count(constraints_), 1);
  const Late fitted = constraints_(L"Item", 1);
  EXPECT_EQ(fitted(L"Type").Integer(), 0x5011000);
  EXPECT_TRUE(Same(fitted(L"Spline"), spline));
  EXPECT_TRUE(Same(fitted(L"Parent"), sketch_));
  EXPECT_EQ(Count(fitted(L"FitPoints")), 3);
  EXPECT_TRUE(Same(fitted(L"FitPoints")(L"Item", 2), spline(L"FitPoint", 2)));
  EXPECT_EQ(Count(spline(L"FitPoint", 2)(L"Constraints")), 0);
  EXPECT_EQ(Count(spline(L"Constraints")), 0);

  // The new point goes in after the third one. The constraint handle fetched before the change
  // reports four points at once, so the list is not a copy from the time it was fetched.
  ASSERT_OK(spline(L"AddFitPoint", At(3, 3, 3), 3, false).Result());
  EXPECT_EQ(Count(fitted(L"FitPoints")), 4);
  EXPECT_THAT(fitted(L"FitPoints")(L"Item", 4)(L"Geometry"), IsPoint(3, 3, 3));

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 10, 0, 0);
  const Late proxy(ProxyOf<IDispatch>(sketch_.Object(), occurrence));
  const Late seen = proxy(L"GeometricConstraints3D")(L"Item", 1);
  EXPECT_EQ(seen(L"Type").Integer(), 0x5011070);
  // The second fit point, at (1, 1, 0), is moved 10 along X by the occurrence.
  EXPECT_THAT(seen(L"FitPoints")(L"Item", 2)(L"Geometry"), IsPoint(11, 1, 0));
  EXPECT_TRUE(Same(seen(L"NativeObject"), fitted));

  // The spline stands on it, so it goes only with the spline.
  EXPECT_TRUE(FAILED(fitted(L"Delete").Result()));
  EXPECT_EQ(Count(sketch_(L"SketchSplines3D")), 1);
  ASSERT_OK(spline(L"Delete").Result());
  EXPECT_EQ(Count(constraints_), 0);
  EXPECT_HR(fitted(L"Spline").Result(), E_FAIL);
  EXPECT_HR(fitted(L"FitPoints").Result(), E_FAIL);
  // One undo restores the spline and its relation together, and the old handles to both work
  // again.
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Count(constraints_), 1);
  EXPECT_TRUE(Same(fitted(L"Spline"), spline));
}

// A point that a curve on a face runs through has no constraint for it.
TEST_F(SketchConstraints3DTest, ACurveOnAFaceIsNoConstraintOfItsPoints) {
  const RDxBody* block = AddBlock(part_, 4, 2, 3);
  const CComPtr<IDispatch> top = ObjectOf<IDispatch>(part_, PartsOf<MIxFACE>(block)[1]);
  const Late points = sketch_(L"SketchPoints3D");
  const Late first = points(L"Add", At(1, 1, 3));
  const Late given = Late(RunningHost())(L"NewCollection");
  ASSERT_OK(given(L"Add", first.Value()).Result());
  ASSERT_OK(given(L"Add", points(L"Add", At(2, 1.5, 3)).Value()).Result());
  ASSERT_OK(sketch_(L"OnFaceCurves")(L"Add", top, given).Result());
  // The ground constraint gives the point something to list. A count of exactly 1 then shows that
  // the curve's relation is left out, which an empty list could not tell apart from a list that is
  // not filled at all.
  ASSERT_OK(constraints_(L"AddGround", first).Result());

  const Late listed = first(L"Constraints");
  ASSERT_OK(listed.Result());
  EXPECT_EQ(Count(listed), 1);
  EXPECT_EQ(listed(L"Item", 1)(L"Type").Integer(), 0x5013800);
}

// A face named by a relation stands for nothing once its body no longer has it.
TEST_F(SketchConstraints3DTest, AFaceThatIsGoneIsNoEntity) {
  RDxBody* block = AddBlock(part_, 4, 2, 3);
  const CComPtr<IDispatch> top = ObjectOf<IDispatch>(part_, PartsOf<MIxFACE>(block)[1]);
  const Late point = sketch_(L"SketchPoints3D")(L"Add", At(1, 1, 3));
  const Late lying = constraints_(L"AddOnFace", point, top);
  ASSERT_OK(lying.Result());
  const Late height =
      sketch_(L"DimensionConstraints3D")(L"AddPointAndPlaneDistance", point, top, CComVariant());
  ASSERT_OK(height.Result());

  // The block's shape is replaced by a sphere, so the face that both relations name is gone while
  // the body object itself remains.
  part_.Edit([&] { block->SetShape(MIxMakeSphere({}, 1)); });
  // A lost face is not an error: the call succeeds and gives an empty object. This differs from a
  // deleted constraint, whose entities give E_FAIL. The sketch point on the other side is still
  // reported.
  for (const Late& gone : {lying(L"Entity2"), height(L"Plane")}) {
    ASSERT_OK(gone.Result());
    EXPECT_EQ(gone.Object(), nullptr);
  }
  EXPECT_TRUE(Same(lying(L"Entity1"), point));
  EXPECT_TRUE(Same(height(L"Point"), point));
}

// A distance to a vertex of a body measures to where the vertex stood when it was named.
TEST_F(SketchConstraints3DTest, PointsAreMeasuredFromVerticesOfBodies) {
  RDxBody* block = AddBlock(part_, 4, 2, 3);
  const MIxVERTEX corner = PartsOf<MIxVERTEX>(block)[0];
  // The position is copied out so that the expected values are worked out from where the vertex
  // really is, with no assumption about how the block is placed or its vertices are numbered.
  const ZmGePoint3d at = *corner.Point();
  const CComPtr<IDispatch> vertex = ObjectOf<IDispatch>(part_, corner);
  // The offset (3, 4, 12) makes the distance exactly 13.
  const Late point = sketch_(L"SketchPoints3D")(L"Add", At(at.x + 3, at.y + 4, at.z + 12));
  const Late dimensions = sketch_(L"DimensionConstraints3D");

  // The vertex is passed first, and again the sketch point becomes PointOne.
  const Late distance = dimensions(L"AddTwoPointDistance", vertex, point, CComVariant(), true);
  ASSERT_OK(distance.Result());
  EXPECT_EQ(distance(L"Type").Integer(), 0x5014D00);
  EXPECT_DOUBLE_EQ(distance(L"Parameter")(L"Value").Number(), 13.0);
  EXPECT_THAT(distance(L"TextPoint"), IsPoint(at.x + 1.5, at.y + 2, at.z + 6));
  EXPECT_TRUE(Same(distance(L"PointOne"), point));
  const Late other = distance(L"PointTwo");
  ASSERT_OK(other.Result());
  EXPECT_THAT(other(L"Point"), IsPoint(at.x, at.y, at.z));
  ASSERT_OK(point(L"MoveTo", At(at.x, at.y, at.z + 7)).Result());
  EXPECT_DOUBLE_EQ(distance(L"Parameter")(L"Value").Number(), 7.0);

  // Two vertices are refused, as neither end would be a point of the sketch.
  EXPECT_HR(dimensions(L"AddTwoPointDistance", vertex, vertex).Result(), E_INVALIDARG);
  EXPECT_EQ(Count(dimensions), 1);
  part_.Edit([&] { block->SetShape(MIxMakeSphere({}, 1)); });
  ASSERT_OK(distance(L"PointTwo").Result());
  EXPECT_EQ(distance(L"PointTwo").Object(), nullptr);
}

// A point tied to a vertex of a body names the vertex back as a distance to it does: by the
// vertex's stored name, so the rebuilt body's vertex, and nothing once the body no longer has it.
TEST_F(SketchConstraints3DTest, ATieToAVertexNamesItBackByItsName) {
  DrawRoute();
  RDxBody* block = AddBlock(part_, 4, 2, 3);
  const Late point = sketch_(L"SketchPoints3D")(L"Add", At(1, 1, 1));
  const Late tie = constraints_(L"AddCoincident", point, first_);
  ASSERT_OK(tie.Result());
  ASSERT_OK(tie(L"Redefine", ObjectOf<IDispatch>(part_, PartsOf<MIxVERTEX>(block)[0])).Result());

  // The block is rebuilt 5 high instead of 3, which gives it new vertices. The one to compare with
  // has to be read from the body afterwards, since the tie must now answer with the rebuilt
  // vertex.
  part_.Edit([&] { block->SetShape(MIxMakeBlock({4, 2, 5})); });
  const MIxVERTEX rebuilt = PartsOf<MIxVERTEX>(block)[0];
  ASSERT_OK(tie(L"Vertex").Result());
  EXPECT_TRUE(IsSameObject(tie(L"Vertex").Object(), ObjectOf<IDispatch>(part_, rebuilt)));
  EXPECT_TRUE(IsSameObject(tie(L"ConnectedObject").Object(), tie(L"Vertex").Object()));

  part_.Edit([&] { block->SetShape(MIxMakeSphere({}, 1)); });
  // With the sphere in place there is no such vertex, so both properties succeed with nothing in
  // them. The tie itself remains and still names its point.
  for (const Late& gone : {tie(L"Vertex"), tie(L"ConnectedObject")}) {
    ASSERT_OK(gone.Result());
    EXPECT_EQ(gone.Object(), nullptr);
  }
  EXPECT_TRUE(Same(tie(L"Point"), point));
}

}  // namespace
