/*
 * Moves, merges and hides the points of a planar sketch and checks what happens to the curves that
 * stand on them. Lines are drawn through the automation interface, while arcs, splines,
 * constraints and flags are put straight into the model inside an edit. Entity and NodeOf lead
 * from a model point to its automation object and back. Expected lengths and positions follow from
 * the points alone, since curves share them.
 */
#include "dsgmodel/sketch/conic2.h"
#include "dsgmodel/sketch/constraint2.h"
#include "dsgmodel/sketch/spline2.h"
#include "sketch_test.h"

namespace {

class PointsTest : public SketchTest {
 protected:
  // A counter-clockwise half circle about (0, 0), from (1, 0) to (-1, 0).
  RDxArc2* AddHalfCircle() const {
    RDxArc2* arc = nullptr;
    part_.Edit([&] {
      const RDxArcEnds ends{node_->AddCurvePoint({1, 0}), node_->AddCurvePoint({-1, 0})};
      arc = node_->Add<RDxArc2>(node_->AddCurvePoint({0, 0}), ends);
    });
    return arc;
  }

  CComPtr<SketchPoint> Entity(RDxPoint2* point) const { return part_.Wrap<SketchPoint>(point); }
};

TEST_F(PointsTest, PointKeepsItsPositionAndFlags) {
  const auto point = Get(Points(), &SketchPoints::Add, At(1, 2), true);

  // The sketch's plane lies at z = 3, so (1, 2) in the sketch is (1, 2, 3) in the model, while the
  // range box is compared in the sketch's own two coordinates.
  EXPECT_THAT(Get(point, &SketchPoint::get_Geometry3d), IsPoint(1, 2, 3));
  EXPECT_THAT(Late(point)(L"RangeBox")(L"MinPoint").Object(), IsPoint(1, 2));
  EXPECT_TRUE(Get(point, &SketchPoint::get_HoleCenter));
  ASSERT_OK(point->put_HoleCenter(VARIANT_FALSE));
  EXPECT_FALSE(Get(point, &SketchPoint::get_HoleCenter));

  // A value that the point cannot take is an invalid argument, while the two flags below fail
  // whether they are read or written.
  EXPECT_HR(point->put_Construction(VARIANT_TRUE), E_INVALIDARG);
  EXPECT_HR(Try(point, &SketchPoint::get_InsertionPoint), E_FAIL);
  EXPECT_HR(point->put_ConnectionPoint(VARIANT_FALSE), E_FAIL);
}

TEST_F(PointsTest, LinesFollowAMovedPoint) {
  const auto first = AddLine(0, 0, 1, 0);
  const auto second = AddLine(EndOf(first), At(3, 0));

  // Both lines use this one point. From (0, 4) to (3, 0) the second line measures 5, the root of 9
  // + 16.
  ASSERT_OK(EndOf(first)->MoveTo(At(0, 4)));
  EXPECT_DOUBLE_EQ(Get(second, &SketchLine::get_Length), 5);

  // The step is relative: (0, 4) becomes (3, 4), which is 5 away from the first line's start at
  // (0, 0).
  ASSERT_OK(EndOf(first)->MoveBy(Transient<Vector2d>(ZmGeVector2d(3, 0))));
  EXPECT_DOUBLE_EQ(Get(first, &SketchLine::get_Length), 5);

  // At (0, 0) the first line would have no length, so the move is refused and the point stays
  // where it was.
  EXPECT_HR(EndOf(first)->MoveTo(At(0, 0)), E_INVALIDARG);
  EXPECT_THAT(PositionOf(EndOf(first)), IsPoint(3, 4));
}

TEST_F(PointsTest, ArcKeepsItsFormAndTakesItsNeighboursAlong) {
  const RDxArc2* arc = AddHalfCircle();
  const auto start = Entity(arc->GetStartPoint());
  const auto tail = AddLine(Entity(arc->GetEndPoint()), At(-1, -1));

  // The arc stays a half circle over its new ends (3, 0) and (-1, 0): the centre goes to (1, 0),
  // the radius becomes 2 and the middle is (1, 2).
  ASSERT_OK(start->MoveTo(At(3, 0)));
  EXPECT_THAT(arc->GetArc().midPoint(), IsPoint(1, 2));

  // Moving the centre shifts the whole arc by (0, 5). Its end goes from (-1, 0) to (-1, 5) and
  // takes the tail's start along, so the tail measures 6 down to (-1, -1).
  ASSERT_OK(Entity(arc->GetCenterPoint())->MoveTo(At(1, 5)));
  EXPECT_THAT(PositionOf(start), IsPoint(3, 5));
  EXPECT_DOUBLE_EQ(Get(tail, &SketchLine::get_Length), 6);
}

TEST_F(PointsTest, MergeHandsOverCurvesAndConstraints) {
  const auto first = AddLine(0, 0, 1, 0);
  const auto second = AddLine(2, 0, 1, 3);
  const auto merged = StartOf(second);
  const auto* constraint = part_.Create<RDxConstraint2>(
      RDxConstraintKind2::kInternal, RDxConstraint2::Operands{NodeOf<RDxPoint2>(merged)});

  // The point that Merge is called on survives at (1, 0), and the argument goes. The second line
  // now runs from (1, 0) to (1, 3), and the constraint refers to the survivor instead of being
  // deleted with its operand.
  ASSERT_OK(EndOf(first)->Merge(merged));

  EXPECT_TRUE(IsSameObject(StartOf(second), EndOf(first)));
  EXPECT_DOUBLE_EQ(Get(second, &SketchLine::get_Length), 3);
  EXPECT_EQ(constraint->GetGeometries().front(), NodeOf<RDxPoint2>(EndOf(first)));
  EXPECT_FALSE(constraint->IsDeleted());
  EXPECT_HR(Try(merged, &SketchPoint::get_Geometry), E_FAIL);

  // One undo takes back the whole merge, and the object held for the merged point works again.
  ASSERT_OK(part_->Undo());
  EXPECT_TRUE(IsSameObject(StartOf(second), merged));
  EXPECT_THAT(PositionOf(merged), IsPoint(2, 0));
}

TEST_F(PointsTest, MergeThatWouldCollapseALineIsRefused) {
  const auto line = AddLine(0, 0, 1, 0);

  // Joining the two ends would leave a line of no length, and a point cannot be merged with
  // itself. Both refusals leave the two points in place.
  EXPECT_HR(StartOf(line)->Merge(EndOf(line)), E_INVALIDARG);
  EXPECT_HR(StartOf(line)->Merge(StartOf(line)), E_INVALIDARG);
  EXPECT_EQ(CountOf(Points()), 2);
}

TEST_F(PointsTest, HiddenPointsAndHandlesAreNotListed) {
  const auto line = AddLine(0, 0, 1, 0);
  part_.Edit([&] {
    auto* hidden = NodeOf<RDxLine2>(line)->GetEndPoint();
    hidden->SetGeomFlag(RDxGeometry::kInternalFlag, true);
    RDxPoint2* fitPoint = node_->AddCurvePoint({2, 2});
    node_->Add<RDxSpline2>(RDxPoints2{hidden, fitPoint}, RDxSpline2::FITMETHOD::kChordLength)
        ->AddHandle(*fitPoint, {3, 2});
  });

  // The line's start and the fit point are counted; the hidden end and the spline's handle are
  // not. The line itself is still listed, but has no end point to hand out, which is S_FALSE and
  // not an error.
  EXPECT_EQ(CountOf(Points()), 2);
  EXPECT_EQ(CountOf(Lines()), 1);
  EXPECT_HR(Try(line, &SketchLine::get_EndSketchPoint), S_FALSE);
}

TEST_F(PointsTest, CenterUsersAreCentredOnThePointOrTiedToIt) {
  const RDxArc2* arc = AddHalfCircle();
  const auto center = Entity(arc->GetCenterPoint());
  const auto tied = AddLine(center, At(5, 5));
  AddLine(center, At(5, 6));
  part_.Create<RDxConstraint2>(
      RDxConstraintKind2::kCoincident,
      RDxConstraint2::Operands{NodeOf<RDxLine2>(tied), arc->GetCenterPoint()});

  // Three lines and arcs use this centre, but two are listed: the arc centred on it and the line
  // tied to it by the coincident constraint. Merely starting there, as the line to (5, 6) does, is
  // not enough.
  const Late users = Late(center)(L"CenterUsers");
  ASSERT_EQ(users(L"Count").Integer(), 2);
  EXPECT_EQ(users(L"Item", 1)(L"Type").Integer(), kSketchArcObject);
  EXPECT_TRUE(IsSameObject(users(L"Item", 2).Object(), tied));
  EXPECT_HR(Try(tied, &SketchLine::get_CenterUsers), E_FAIL);
}

}  // namespace
