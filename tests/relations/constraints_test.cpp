// Geometric constraints and dimensions, as a script uses them.

#include <utility>

#include "dsgmodel/feature.h"
#include "dsgmodel/feature_library.h"
#include "dsgmodel/sketch/block.h"
#include "dsgmodel/sketch/constraint2.h"
#include "dsgmodel/sketch/dimension2.h"
#include "idl/sketch/relations/dimension_constraints.h"
#include "idl/sketch/relations/geometric_constraints.h"
#include "objstore/services.h"
#include "sketch/sketch_test.h"
#include "support/points.h"

namespace {

// A line along the X axis, a circle beyond its end and a point above its start.
class RelationsTest : public SketchTest {
 protected:
  Late Line(double x1, double y1, double x2, double y2) const {
    return Late(AddLine(x1, y1, x2, y2));
  }

  Late Circle(double x, double y, double radius) const {
    return Late(sketch_)(L"SketchCircles")(L"AddByCenterRadius", At(x, y), radius);
  }

  // A quarter around the origin.
  Late Arc(double radius) const {
    RDxArc2* arc = nullptr;
    part_.Edit([&] {
      // The ends are (radius, 0) and (0, radius), a quarter turn, so the length is radius * pi /
      // 2: Arc(2) measures pi.
      const RDxArcEnds ends{node_->AddCurvePoint({radius, 0}), node_->AddCurvePoint({0, radius})};
      arc = node_->Add<RDxArc2>(node_->AddCurvePoint({0, 0}), ends);
    });
    return Late(part_.Wrap<IDispatch>(arc));
  }

  Late Ellipse() const {
    RDxEllipticArc2* ellipse = nullptr;
    part_.Edit([&] {
      // Half-axes of 3 along X and 2 across it; the ellipse radius dimensions below expect these
      // two numbers.
      const RDxEllipseAxes axes{ZmGeVector2d::kXAxis, 3, 2};
      ellipse = node_->Add<RDxEllipticArc2>(node_->AddCurvePoint({0, 9}), axes);
    });
    return Late(part_.Wrap<IDispatch>(ellipse));
  }

  // A straight spline, and its offset at 0.5.
  std::pair<Late, Late> SplineAndOffset() const {
    RDxSpline2* spline = nullptr;
    RDxOffsetCurve2* offset = nullptr;
    // Each call adds two new points, so the spline and its offset share no end point.
    const auto endsAt = [&](double y) {
      return RDxPoints2{node_->AddCurvePoint({0, y}), node_->AddCurvePoint({4, y})};
    };
    part_.Edit([&] {
      spline = node_->Add<RDxSpline2>(endsAt(20), RDxSpline2::FITMETHOD::kChordLength);
      const auto shape = ZmGeNurbCurve2d::onControlPolygon(1, {{0, 20.5}, {4, 20.5}});
      offset = node_->Add<RDxOffsetCurve2>(endsAt(20.5), shape, spline);
    });
    return {Late(part_.Wrap<IDispatch>(spline)), Late(part_.Wrap<IDispatch>(offset))};
  }

  // Two Late values can wrap one object, so the objects inside are compared, not the wrappers.
  static bool Same(const Late& first, const Late& second) {
    return IsSameObject(first.Object(), second.Object());
  }

  const Late constraints_ = Late(sketch_)(L"GeometricConstraints");
  const Late dimensions_ = Late(sketch_)(L"DimensionConstraints");
  const Late parameters_ = Late(part_.Script())(L"Parameters");
  // Must stay ahead of start_ and end_, which are read from it during initialisation. With end_ at
  // (4, 0) and point_ at (0, 3), the distances between them are 4 along X, 3 along Y and 5
  // directly.
  const Late line_ = Line(0, 0, 4, 0);
  const Late start_ = line_(L"StartSketchPoint");
  const Late end_ = line_(L"EndSketchPoint");
  const Late circle_ = Circle(6, 0, 1);
  const Late point_{AddPoint(0, 3)};
  const CComPtr<Point2d> text_ = At(8, 2);
};

using ConstraintsTest = RelationsTest;
using DimensionsTest = RelationsTest;

// The table's initialisers run from top to bottom, and each row creates its constraint as it is
// filled in. A row's position is therefore also its index in the collection, which the loop relies
// on; a constraint added before or between the rows would shift every later Item check.
TEST_F(ConstraintsTest, EachKindIsListedAndNamesItsEntities) {
  const Late other = Line(0, 1, 4, 2);
  const Late arc = Arc(2);
  const Late spline = SplineAndOffset().first;
  // Each row names a property, member, that must hand back entity. The two AddMidpoint rows pass
  // point and line in opposite orders and still find them under Point and Line, so the roles
  // follow from the kind of entity, not from its position. AddTangentWithPoint reports the same
  // type as AddTangent.
  const struct {
    Late constraint;
    LONG type;
    const wchar_t* member;
    Late entity;
  } cases[] = {
      {constraints_(L"AddCoincident", point_, line_), 0x5003700, L"EntityTwo", line_},
      {constraints_(L"AddCollinear", line_, other), 0x5003800, L"EntityOne", line_},
      {constraints_(L"AddConcentric", circle_, arc), 0x5003900, L"EntityTwo", arc},
      {constraints_(L"AddEqualLength", line_, other), 0x5003C00, L"LineTwo", other},
      {constraints_(L"AddEqualRadius", circle_, arc), 0x5003D00, L"EntityOne", circle_},
      {constraints_(L"AddGround", point_), 0x5003E00, L"Entity", point_},
      {constraints_(L"AddHorizontal", line_), 0x5003F00, L"Entity", line_},
      {constraints_(L"AddHorizontalAlign", point_, end_), 0x5004000, L"PointOne", point_},
      {constraints_(L"AddMidpoint", point_, line_), 0x5004100, L"Line", line_},
      {constraints_(L"AddMidpoint", other, point_), 0x5004100, L"Point", point_},
      {constraints_(L"AddMidpointOfArc", point_, arc), 0x5004100, L"Arc", arc},
      {constraints_(L"AddParallel", line_, other), 0x5004200, L"EntityTwo", other},
      {constraints_(L"AddPerpendicular", line_, other), 0x5004300, L"EntityOne", line_},
      {constraints_(L"AddSymmetry", start_, point_, other), 0x5004400, L"SymmetryLine", other},
      {constraints_(L"AddTangent", line_, arc), 0x5004500, L"EntityTwo", arc},
      {constraints_(L"AddTangentWithPoint", arc, circle_, text_), 0x5004500, L"EntityOne", arc},
      {constraints_(L"AddVertical", other), 0x5004600, L"Entity", other},
      {constraints_(L"AddVerticalAlign", point_, end_), 0x5004700, L"PointTwo", end_},
      {constraints_(L"AddSmooth", spline, line_), 0x5015500, L"EntityOne", spline},
  };

  // Incremented inside SCOPED_TRACE before the checks, so it is one-based like Item and a failure
  // message carries the row number. After the loop it equals the number of rows, which Count must
  // match.
  LONG index = 0;
  for (const auto& [constraint, type, member, entity] : cases) {
    SCOPED_TRACE(++index);
    EXPECT_EQ(constraint(L"Type").Integer(), type);
    EXPECT_TRUE(Same(constraint(member), entity));
    EXPECT_TRUE(Same(constraints_(L"Item", index), constraint));
    // The key taken from the constraint has to bind back to the very same object.
    EXPECT_TRUE(IsSameObject(part_.Bind(KeyOf(constraint.Object())), constraint.Object()));
  }
  EXPECT_EQ(constraints_(L"Count").Integer(), index);
  EXPECT_EQ(dimensions_(L"Count").Integer(), 0);
}

TEST_F(ConstraintsTest, TellWhatTheyWereMadeOf) {
  // The trailing flags are the states of the first and second entity, in that order; they differ
  // here so that a swap would show.
  const Late parallel = constraints_(L"AddParallel", line_, Ellipse(), true, false);
  EXPECT_TRUE(parallel(L"EntityOneState").Flag());
  EXPECT_FALSE(parallel(L"EntityTwoState").Flag());
  EXPECT_FALSE(constraints_(L"AddCollinear", Ellipse(), line_, false)(L"EntityOneState").Flag());
  EXPECT_FALSE(constraints_(L"AddVertical", Ellipse(), false)(L"EntityState").Flag());

  // The flag is true for end_, which is the line's own end point, and false for point_ at (0, 3),
  // which is not.
  EXPECT_TRUE(constraints_(L"AddCoincident", line_, end_)(L"PointAtCurveEnd").Flag());
  EXPECT_FALSE(constraints_(L"AddCoincident", point_, line_)(L"PointAtCurveEnd").Flag());
  EXPECT_TRUE(constraints_(L"AddConcentric", circle_, point_)(L"InvolvesPoint").Flag());
  EXPECT_FALSE(constraints_(L"AddConcentric", circle_, Arc(2))(L"InvolvesPoint").Flag());
  // A midpoint constraint made on a line answers Arc with a null object instead of an error.
  EXPECT_FALSE(constraints_(L"AddMidpoint", point_, line_)(L"Arc").Object());
}

TEST_F(ConstraintsTest, KindsThatOnlyTheHostMakes) {
  // Creates the constraint directly in the part with the line as its only operand, bypassing the
  // Add methods and their checks.
  const auto seed = [&](RDxConstraintKind2 kind) {
    return part_.Create<RDxConstraint2>(kind,
                                        RDxConstraint2::Operands{NodeOf<RDxLine2>(line_.Object())});
  };
  seed(RDxConstraintKind2::kInternal);
  seed(RDxConstraintKind2::kUnlisted);
  seed(RDxConstraintKind2{27});
  seed(RDxConstraintKind2{3});
  // Of the four seeded constraints, one is counted among the geometric constraints and one among
  // the dimensions. Neither can be handed out, so Item fails with E_UNEXPECTED although the count
  // includes it. The other two are counted in neither collection.
  EXPECT_EQ(constraints_(L"Count").Integer(), 1);
  EXPECT_HR(constraints_(L"Item", 1).Result(), E_UNEXPECTED);
  EXPECT_EQ(dimensions_(L"Count").Integer(), 1);
  EXPECT_HR(dimensions_(L"Item", 1).Result(), E_UNEXPECTED);

  // A collinear constraint normally joins two entities, but this one was seeded with one. Reading
  // the second fails with E_FAIL, while the state of the first answers S_FALSE.
  const auto collinear = part_.Wrap<CollinearConstraint>(seed(RDxConstraintKind2::kCollinear));
  EXPECT_HR(Try(collinear, &CollinearConstraint::get_EntityOneState), S_FALSE);
  EXPECT_HR(Try(collinear, &CollinearConstraint::get_EntityTwo), E_FAIL);

  const Late frame(part_.Wrap<IDispatch>(seed(RDxConstraintKind2::kRigidBox)));
  EXPECT_HR(frame(L"TextBox").Result(), E_UNEXPECTED);
  EXPECT_FALSE(frame(L"ConstraintState").Flag());
  EXPECT_HR(frame(L"Delete").Result(), E_FAIL);
}

TEST_F(ConstraintsTest, GoWithTheirEntityAndComeBackOnUndo) {
  const Late constraint = constraints_(L"AddTangent", line_, circle_);
  EXPECT_TRUE(Same(circle_(L"Constraints")(L"Item", 1), constraint));

  // Deleting the circle takes the tangent constraint with it. The wrapper held here outlives the
  // constraint: asking for an entity fails, but it still knows its parent sketch.
  ASSERT_OK(circle_(L"Delete").Result());
  EXPECT_EQ(constraints_(L"Count").Integer(), 0);
  EXPECT_HR(constraint(L"EntityOne").Result(), E_FAIL);
  EXPECT_TRUE(IsSameObject(constraint(L"Parent").Object(), sketch_));

  // Undo restores the constraint behind the same wrapper, so it works again without being fetched
  // anew, and can then be deleted in its own right.
  ASSERT_OK(part_->Undo());
  EXPECT_TRUE(Same(constraint(L"EntityOne"), line_));
  EXPECT_OK(constraint(L"Delete").Result());
  EXPECT_EQ(line_(L"Constraints")(L"Count").Integer(), 0);
}

TEST_F(ConstraintsTest, AreSeenThroughAnOccurrence) {
  const Late native = constraints_(L"AddSmooth", SplineAndOffset().first, line_);
  const TestDocument assembly = NewAssembly();
  const auto occurrence = assembly.Place(part_);
  const Late proxy =
      Late(ProxyOf<IDispatch>(sketch_, occurrence))(L"GeometricConstraints")(L"Item", 1);

  // The proxy has a type of its own, 0x5015570, where the native smooth constraint reports
  // 0x5015500. NativeObject leads back to the native one, which itself does not offer the proxy
  // interface.
  EXPECT_EQ(proxy(L"Type").Integer(), 0x5015570);
  EXPECT_TRUE(Same(proxy(L"NativeObject"), native));
  EXPECT_EQ(proxy(L"EntityTwo")(L"Type").Integer(), kSketchLineProxyObject);
  EXPECT_FALSE(native.As<SmoothConstraintProxy>());
}

TEST_F(RelationsTest, UnfitEntitiesAreRefusedWithNothingCreated) {
  // A line in a second sketch of the same part, used to show that entities must belong to the
  // sketch whose collection is called.
  const Late foreign = Late(part_.Wrap<IDispatch>(KxSeedPlanarSketch(part_)))(L"SketchLines")(
      L"AddByTwoPoints", At(0, 0), At(1, 1));
  // Rises from y = 1 to y = 2, so it is not parallel to line_ and the two have no constant offset.
  const Late slanted = Line(0, 1, 4, 2);
  const LONG aligned = kPointToPoint;
  // The calls run while the table is built, and each stored Late keeps its failure for the loop to
  // compare. The codes differ by cause: a circle offered as an arc gives E_FAIL but a line gives
  // E_INVALIDARG, and an orientation of 0 gives E_UNEXPECTED.
  const std::pair<Late, HRESULT> refusals[] = {
      {constraints_(L"AddParallel", line_, foreign), E_INVALIDARG},
      {constraints_(L"AddParallel", line_, line_), E_INVALIDARG},
      {constraints_(L"AddHorizontal", circle_), E_INVALIDARG},
      {constraints_(L"AddTangent", line_, slanted), E_INVALIDARG},
      {constraints_(L"AddGround", sketch_), E_INVALIDARG},
      {constraints_(L"AddGround", text_), E_FAIL},
      {constraints_(L"AddMidpointOfArc", point_, circle_), E_FAIL},
      {constraints_(L"AddMidpointOfArc", point_, line_), E_INVALIDARG},
      {dimensions_(L"AddTwoLineAngle", line_, foreign, text_), E_INVALIDARG},
      {dimensions_(L"AddTwoLineAngle", line_, Line(0, 1, 4, 1), text_), E_INVALIDARG},
      {dimensions_(L"AddDiameter", line_, text_), E_INVALIDARG},
      {dimensions_(L"AddOffset", line_, slanted, text_), E_INVALIDARG},
      {dimensions_(L"AddOffset", start_, point_, text_), E_INVALIDARG},
      {dimensions_(L"AddOffsetSpline", line_, text_), E_INVALIDARG},
      {dimensions_(L"AddTwoPointDistance", line_, point_, aligned, text_), E_INVALIDARG},
      {dimensions_(L"AddTwoPointDistance", start_, point_, 0, text_), E_UNEXPECTED},
      {dimensions_(L"AddTangentDistance", line_, slanted, text_, text_, text_), E_FAIL},
      {dimensions_(L"AddThreePointAngle", start_, end_, CComPtr<IDispatch>(), text_), E_FAIL},
  };

  for (const auto& refusal : refusals) {
    // The row number comes from pointer subtraction and is zero-based, unlike the one-based index
    // in the other tables.
    EXPECT_HR(refusal.first.Result(), refusal.second) << "row " << &refusal - refusals;
  }
  // Asks the sketch node itself, because the collections leave some constraints out of their
  // counts. No parameter may be left behind by a refused dimension either.
  EXPECT_THAT(node_->GetConstraints(), testing::IsEmpty());
  EXPECT_EQ(parameters_(L"Count").Integer(), 0);
}

TEST_F(DimensionsTest, EachKindMeasuresItsGeometry) {
  const Late slanted = Line(0, 0, 1, 1);
  // Spans y = 3 to y = 7 around a centre at y = 5, which gives three different distances from
  // line_: 5 to the centre, 3 to the near side and 7 to the far side.
  const Late above = Circle(2, 5, 2);
  const auto between = [&](LONG orientation) {
    return dimensions_(L"AddTwoPointDistance", end_, point_, orientation, text_);
  };
  // Passes the same hint for both entities, and the hint picks the side of each circle. Between
  // circle_, which spans x = 5 to 7, and Arc(2), a hint at (3, 1) gives 5 - 2 = 3 and one at (9,
  // 1) gives 7 - 2 = 5. Concentric circles give the difference of their radii, 2.5 - 1 = 1.5.
  const auto tangent = [&](const Late& first, const Late& second, IDispatch* hint) {
    return dimensions_(L"AddTangentDistance", first, second, hint, hint, text_);
  };
  // The true flag on AddOffset doubles the distance, so 3 becomes 6. Parallel lines are measured
  // as if unbounded: the one at y = -2 lies wholly beyond the end of line_ and still gives 2. For
  // two lines the text position selects the angle: (3, 1) lies inside the 45 degree wedge, while
  // (-1, 1) lies in the 135 degree one beside it.
  const struct {
    Late dimension;
    LONG type;
    double value;
  } cases[] = {
      {between(kAlongSketchX), 0x5004D00, 4},
      {between(kAlongSketchY), 0x5004D00, 3},
      {between(kPointToPoint), 0x5004D00, 5},
      {dimensions_(L"AddOffset", point_, line_, text_), 0x5004C00, 3},
      {dimensions_(L"AddOffset", line_, point_, text_, true), 0x5004C00, 6},
      {dimensions_(L"AddOffset", line_, Line(9, -2, 7, -2), text_), 0x5004C00, 2},
      {dimensions_(L"AddOffset", line_, above, text_), 0x5004C00, 5},
      {tangent(line_, above, At(3, 4)), 0x5005200, 3},
      {tangent(above, line_, At(3, 6)), 0x5005200, 7},
      {tangent(line_, circle_, At(6, 1)), 0x5005200, 1},
      {tangent(circle_, Arc(2), At(3, 1)), 0x5005200, 3},
      {tangent(circle_, Arc(2), At(9, 1)), 0x5005200, 5},
      {tangent(circle_, Circle(6, 0, 2.5), At(6, 7)), 0x5005200, 1.5},
      {dimensions_(L"AddTwoLineAngle", line_, slanted, At(3, 1)), 0x5004E00, kPi / 4},
      {dimensions_(L"AddTwoLineAngle", line_, slanted, At(-1, 1)), 0x5004E00, 3 * kPi / 4},
      {dimensions_(L"AddThreePointAngle", end_, start_, point_, text_), 0x5004F00, kHalfPi},
      {dimensions_(L"AddDiameter", circle_, text_), 0x5005000, 2},
      {dimensions_(L"AddRadius", Arc(3), text_), 0x5005100, 3},
      {dimensions_(L"AddArcLength", Arc(2), text_), 0x501F500, kPi},
      {dimensions_(L"AddEllipseRadius", Ellipse(), true, text_), 0x5009500, 3},
      {dimensions_(L"AddEllipseRadius", Ellipse(), false, text_), 0x5009500, 2},
      {dimensions_(L"AddOffsetSpline", SplineAndOffset().second, text_), 0x5015200, 0.5},
  };

  // Rows are created in table order, so the one-based index also finds each dimension in the
  // collection.
  LONG index = 0;
  for (const auto& [dimension, type, value] : cases) {
    SCOPED_TRACE(++index);
    EXPECT_EQ(dimension(L"Type").Integer(), type);
    EXPECT_NEAR(dimension(L"Value").Number(), value, kTestTolerance);
    EXPECT_NEAR(dimension(L"Parameter")(L"Value").Number(), value, kTestTolerance);
    EXPECT_TRUE(Same(dimensions_(L"Item", index), dimension));
  }
  EXPECT_EQ(constraints_(L"Count").Integer(), 0);
}

TEST_F(DimensionsTest, TellWhatTheyWereMadeOf) {
  const Late offset = dimensions_(L"AddOffset", line_, point_, text_, true);
  EXPECT_TRUE(Same(offset(L"Line"), line_));
  EXPECT_TRUE(Same(offset(L"Entity"), point_));
  EXPECT_TRUE(offset(L"IsLinearDiametric").Flag());
  EXPECT_THAT(offset(L"PointList")(L"Item", 1).As<Point2d>(), IsPoint(0, 3));
  // The second point is the foot of the perpendicular from (0, 3) on the line.
  EXPECT_THAT(offset(L"SecondPoint").As<Point2d>(), IsPoint(0, 0));

  const Late angle = dimensions_(L"AddThreePointAngle", end_, start_, point_, text_);
  EXPECT_TRUE(Same(angle(L"PointOne"), end_));
  EXPECT_TRUE(Same(angle(L"PointTwo"), start_));

  const Late tangent =
      dimensions_(L"AddTangentDistance", line_, Circle(2, 5, 2), text_, At(3, 6), text_);
  // The line has no tangency point to report. The circle's is its top, (2, 7), chosen by the hint
  // at (3, 6) over the bottom at (2, 3).
  EXPECT_HR(tangent(L"TangencyPointOne").Result(), E_FAIL);
  EXPECT_THAT(tangent(L"TangencyPointTwo").As<Point2d>(), IsPoint(2, 7));

  const auto [spline, beside] = SplineAndOffset();
  EXPECT_TRUE(Same(dimensions_(L"AddOffsetSpline", beside, text_)(L"Spline"), spline));
  EXPECT_FALSE(dimensions_(L"AddEllipseRadius", Ellipse(), false, text_)(L"IsMajorRadius").Flag());
}

TEST_F(DimensionsTest, DiameterResizesItsCircleUntilItIsDeleted) {
  const Late diameter = dimensions_(L"AddDiameter", circle_, text_);
  EXPECT_THAT(diameter(L"Position").As<Point2d>(), IsPoint(8, 2));

  // The dimension drives the circle: a diameter of 3 gives a radius of 1.5, and the dimension and
  // its parameter agree on the new value.
  ASSERT_OK(diameter.Put(L"Value", 3.0));
  EXPECT_EQ(circle_(L"Radius").Number(), 1.5);
  EXPECT_EQ(diameter(L"Value").Number(), 3);
  EXPECT_EQ(diameter(L"Parameter")(L"Value").Number(), 3);

  // The diameter now follows a user parameter. Changing Bore to 80 mm makes the diameter 8 cm, and
  // the radius 4 in the centimetres that Radius reports.
  const Late bore = parameters_(L"UserParameters")(L"AddByExpression", L"Bore", L"5 cm", L"cm");
  ASSERT_OK(diameter(L"Parameter").Put(L"Expression", L"Bore"));
  ASSERT_OK(bore.Put(L"Expression", L"80 mm"));
  EXPECT_DOUBLE_EQ(circle_(L"Radius").Number(), 4);

  // A zero diameter is refused, and while the diameter controls the circle, neither a direct
  // radius nor a second size dimension is accepted.
  EXPECT_HR(bore.Put(L"Expression", L"0 mm"), E_INVALIDARG);
  EXPECT_HR(circle_.Put(L"Radius", 9.0), E_FAIL);
  EXPECT_HR(dimensions_(L"AddRadius", circle_, text_).Result(), E_FAIL);
  // The refused calls left nothing to undo, so this reverts the change of Bore to 80 mm. Bore is 5
  // cm again and the radius 2.5.
  ASSERT_OK(part_->Undo());
  EXPECT_DOUBLE_EQ(circle_(L"Radius").Number(), 2.5);

  ASSERT_OK(diameter(L"Delete").Result());
  EXPECT_EQ(dimensions_(L"Count").Integer(), 0);
  EXPECT_HR(diameter(L"Value").Result(), E_FAIL);
  // Only Bore remains; the parameter of the diameter went with it, and the radius can be set
  // directly again.
  EXPECT_EQ(parameters_(L"Count").Integer(), 1);
  EXPECT_OK(circle_.Put(L"Radius", 9.0));
}

TEST_F(DimensionsTest, InternalParameterOfALibraryFeatureIsKeptFromClients) {
  // Stands in for a host that places features from a library.
  struct Library final : IFxFeatExtLibUtil {
    // Compares by identity, so only the feature stored in placed counts as a library feature, and
    // none does while it is null.
    bool IsLibraryFeature(const RDxFeature& feature) const override { return &feature == placed; }
    const RDxFeature* placed = nullptr;
  } library;
  // Registers the service for the length of the test and removes it in the destructor, even when
  // an assertion ends the test early. The registration is borrowed, so library has to be declared
  // first and thus destroyed last.
  struct Offered {
    explicit Offered(IFxFeatExtLibUtil& service) {
      RSe::StaticInterfaceSet().AddBorrowed<IFxFeatExtLibUtil>(service);
    }
    ~Offered() { RSe::StaticInterfaceSet().Remove<IFxFeatExtLibUtil>(); }
  } offered(library);
  // Makes a feature that depends on the sketch, which ties the sketch's dimensions to it.
  const auto addFeature = [&] {
    auto* feature = part_.Create<RDxFeature>();
    part_.Edit([&] { feature->AddDependency(node_); });
    return feature;
  };

  const Late diameter = dimensions_(L"AddDiameter", circle_, text_);
  library.placed = addFeature();
  // Depending on a library feature alone does not hide the parameter; its role has to be internal
  // as well.
  EXPECT_TRUE(diameter(L"Parameter").Object());

  RDxReal* parameter = NodeOf<RDxDimension2>(diameter.Object())->GetParameter();
  part_.Edit([&] { parameter->SetRole(RDxParameterRole::kInternal); });
  // Now the call succeeds but returns a null object, so a client has to check the object and not
  // just the result.
  EXPECT_OK(diameter(L"Parameter").Result());
  EXPECT_FALSE(diameter(L"Parameter").Object());

  // This second feature is not the one in placed, so the sketch no longer serves a library feature
  // alone, and the same call becomes an error.
  addFeature();
  EXPECT_HR(diameter(L"Parameter").Result(), E_INVALIDARG);
}

TEST_F(DimensionsTest, RadiusMovesTheEndsOfItsArcAndWhatStandsOnThem) {
  const Late arc = Arc(2);
  // Starts at the arc's own end point, not at a copy of its position, so it moves with the arc. It
  // runs from (0, 2) to (0, 10) and is 8 long at first.
  const Late tail(AddLine(arc(L"EndSketchPoint").Object(), At(0, 10)));
  const Late length = dimensions_(L"AddArcLength", arc, text_, true);

  ASSERT_OK(dimensions_(L"AddRadius", arc, text_).Put(L"Value", 4.0));

  // With a radius of 4 the ends lie at (4, 0) and (0, 4). The tail shrinks to 10 - 4 = 6, and the
  // quarter's length grows to 4 * pi / 2.
  EXPECT_THAT(PositionOf(StartOf(arc.Object())), IsPoint(4, 0));
  EXPECT_NEAR(tail(L"Length").Number(), 6, kTestTolerance);
  EXPECT_NEAR(length(L"Value").Number(), kTwoPi, kTestTolerance);
}

TEST_F(DimensionsTest, DistanceRecordsItsValueOrFollowsItsGeometry) {
  const Late width = dimensions_(L"AddTwoPointDistance", start_, end_, LONG{kAlongSketchX}, text_);
  const auto moveEndTo = [&](double x) { return end_(L"MoveTo", At(x, 0)).Result(); };
  EXPECT_EQ(width(L"Orientation").Integer(), kAlongSketchX);

  // Unlike a diameter, this dimension only records the number: the line stays 4 long. Applying the
  // operation then takes the value back from the geometry, so 9 becomes 4.
  ASSERT_OK(width.Put(L"Value", 9.0));
  EXPECT_EQ(line_(L"Length").Number(), 4);
  ASSERT_OK(width(L"ApplyDistanceDimensionOperation").Result());
  EXPECT_EQ(width(L"Value").Number(), 4);

  // Once driven, the dimension follows its geometry, its parameter is listed among the reference
  // parameters, and its value can't be set.
  ASSERT_OK(width.Put(L"Driven", true));
  ASSERT_OK(moveEndTo(7));
  EXPECT_EQ(width(L"Parameter")(L"Value").Number(), 7);
  EXPECT_EQ(parameters_(L"ReferenceParameters")(L"Count").Integer(), 1);
  EXPECT_HR(width.Put(L"Value", 1.0), E_FAIL);

  // No longer driven, it keeps the last measured 7 although the end has moved on to 8.
  ASSERT_OK(width.Put(L"Driven", false));
  ASSERT_OK(moveEndTo(8));
  EXPECT_EQ(width(L"Value").Number(), 7);

  ASSERT_OK(width.Put(L"Driven", true));
  ASSERT_OK(width(L"Delete").Result());
  EXPECT_EQ(parameters_(L"Count").Integer(), 0);
}

TEST_F(DimensionsTest, DrivenDimensionFailsWhileItsGeometryHasNoMeasure) {
  const Late gap = dimensions_(L"AddOffset", line_, Line(0, 2, 4, 2), text_, false, true);

  // Tilts line_ from (0, 0) to (4, 1), so it is no longer parallel to the line at y = 2 and there
  // is no distance to report.
  ASSERT_OK(end_(L"MoveTo", At(4, 1)).Result());
  EXPECT_HR(gap(L"Value").Result(), E_FAIL);

  // Levels line_ at y = 1. The lines are parallel again and the dimension recovers with 2 - 1 = 1.
  ASSERT_OK(start_(L"MoveTo", At(0, 1)).Result());
  EXPECT_EQ(gap(L"Value").Number(), 1);
}

TEST_F(DimensionsTest, ReachIntoABlock) {
  RDxRigidSetInstance2* instance = nullptr;
  part_.Edit([&] {
    // The block holds a point at (1, 1), which the instance places at (1, 11) in the sketch.
    auto* block = RDxPlanarSketch::Create<RDxSketchRigidSetDef>(part_.Fragment());
    block->Add<RDxPoint2>(ZmGePoint2d(1, 1));
    instance = node_->Add<RDxRigidSetInstance2>(block, ZmGeMatrix2d::translation({0, 10}));
  });
  // Takes the last item of the collection, where the point inside the block is found.
  const Late inside = Late(Points())(L"Item", CountOf(Points()));
  const Late height = dimensions_(L"AddOffset", line_, inside, text_, false, true);
  EXPECT_TRUE(Same(height(L"Entity"), inside));

  // Moving only the instance is enough to change the measure: the point lands at y = 1 + 20 = 21
  // above line_.
  part_.Edit([&] { instance->SetInstanceTransform(ZmGeMatrix2d::translation({0, 20})); });
  EXPECT_EQ(height(L"Value").Number(), 21);
}

}  // namespace
