// Control-point splines and their polygons, as a script uses them.

#include "idl/sketch/control_point_splines.h"
#include "dsgmodel/sketch/block.h"
#include "dsgmodel/sketch/spline2.h"
#include "sketch/sketch_test.h"

namespace {

// Drives the spline collection by member name through Late, on the sketch that SketchTest sets up.
// Splines() asks the sketch for its collection again on every call, so a count taken after a
// delete or an undo comes from a fresh lookup.
class ControlPointSplinesTest : public SketchTest {
 protected:
  Late Splines() const { return Late(sketch_)(L"SketchControlPointSplines"); }

  // Takes plain IDispatch pointers so that a test can also put in an object that is no point, such
  // as the sketch itself. A failed Add is reported, but the list is still returned.
  Late ListOf(std::initializer_list<IDispatch*> items) const {
    const Late list(Get(host_, &HostApplication::NewCollection));
    for (IDispatch* item : items) {
      EXPECT_OK(list(L"Add", item).Result());
    }
    return list;
  }

  // On four control points, with three sides between them.
  Late AddHump() const {
    return Splines()(L"Add", ListOf({At(0, 0), At(1, 2), At(3, 2), At(4, 0)}));
  }

  static double LengthOf(const Late& curve) { return curve(L"Length").Number(); }
};

TEST_F(ControlPointSplinesTest, SplineStandsOnItsControlPolygon) {
  const auto first = AddPoint(0, 0);
  const Late spline = Splines()(L"Add", ListOf({first, At(1, 2), At(3, 2), At(4, 0)}));

  EXPECT_EQ(spline(L"Type").Integer(), 0x5020300);
  EXPECT_EQ(Splines()(L"Type").Integer(), 0x5020400);
  EXPECT_EQ(spline(L"ControlPointCount").Integer(), 4);
  // The sketch point passed in becomes the control point itself, not a copy, and it is also the
  // start point of the curve.
  EXPECT_TRUE(IsSameObject(spline(L"ControlPoint", 1).Object(), first));
  EXPECT_TRUE(IsSameObject(StartOf(spline.Object()), first));
  EXPECT_THAT(PositionOf(EndOf(spline.Object())), IsPoint(4, 0));
  // Control points count from 1, so with four of them both 5 and 0 are out of range.
  EXPECT_HR(spline(L"ControlPoint", 5).Result(), E_INVALIDARG);
  EXPECT_HR(spline(L"ControlPoint", 0).Result(), E_INVALIDARG);

  // Four control points have three sides between them, so side 3 is the last and runs from (3, 2)
  // to (4, 0).
  const Late last = spline(L"ControlPolygonLine", 3);
  EXPECT_THAT(PositionOf(StartOf(last.Object())), IsPoint(3, 2));
  EXPECT_THAT(PositionOf(EndOf(last.Object())), IsPoint(4, 0));
  EXPECT_TRUE(last(L"Construction").Flag());
  EXPECT_HR(spline(L"ControlPolygonLine", 4).Result(), E_INVALIDARG);
  EXPECT_EQ(CountOf(Lines()), 3);

  // A clamped cubic runs inside its polygon, from the first control point to the last.
  EXPECT_GT(LengthOf(spline), 4);
  // The sides measure √5, 2 and √5, about 6.47 together, and the straight line between the ends
  // measures 4. The curve's length must fall between the two.
  EXPECT_LT(LengthOf(spline), 2 * std::sqrt(5.0) + 2);
  // The sketch point (4, 0) lies at (4, 0, 3) in the model, because the sketch plane stands 3
  // along z.
  EXPECT_THAT(spline(L"Geometry3d")(L"EndPoint").Object(), IsPoint(4, 0, 3));
  EXPECT_FALSE(spline(L"Closed").Flag());
  EXPECT_TRUE(IsSameObject(Splines()(L"Item", 1).Object(), spline.Object()));
  // Four control points, three polygon lines and the spline make eight entities.
  EXPECT_EQ(CountOf(Late(sketch_)(L"SketchEntities").Object()), 8);

  ASSERT_OK(spline(L"ControlPoint", 2)(L"MoveTo", At(1, 6)).Result());
  // With its second point at (1, 6) the cubic reaches a height of 3 · 0.36 · 0.4 · 6 + 3 · 0.6 ·
  // 0.16 · 2, about 3.17, at t = 0.4. Climbing there and coming back down already takes more than
  // 6.
  EXPECT_GT(LengthOf(spline), 6);
  // The polygon lines go with the spline, and a single undo brings both back, so the delete has to
  // stay one undo step.
  ASSERT_OK(spline(L"Delete").Result());
  EXPECT_EQ(CountOf(Splines().Object()), 0);
  EXPECT_EQ(CountOf(Lines()), 0);
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(CountOf(Splines().Object()), 1);
  EXPECT_EQ(CountOf(Lines()), 3);
}

TEST_F(ControlPointSplinesTest, BadPointsAreRefusedWithNothingCreated) {
  EXPECT_HR(Splines()(L"Add", ListOf({At(0, 0)})).Result(), E_INVALIDARG);
  // The first item is good and the second is not. The point count of 0 below shows that no sketch
  // point is left over from the good one.
  EXPECT_HR(Splines()(L"Add", ListOf({At(0, 0), sketch_})).Result(), E_INVALIDARG);
  EXPECT_HR(Splines().As<SketchControlPointSplines>()->Add(nullptr, nullptr), E_INVALIDARG);
  EXPECT_EQ(CountOf(Points()), 0);
  EXPECT_EQ(CountOf(Splines().Object()), 0);

  // Two control points are the fewest accepted, and the curve is then the straight segment between
  // them.
  const Late line = Splines()(L"Add", ListOf({At(0, 0), At(5, 0)}));
  EXPECT_EQ(line(L"ControlPointCount").Integer(), 2);
  EXPECT_NEAR(LengthOf(line), 5, kTestTolerance);
}

TEST_F(ControlPointSplinesTest, InsertedControlPointKeepsTheShape) {
  // Where the parameter lies between the first knot and the last.
  const struct {
    double share;
    HRESULT result;
  } cases[] = {
      {0.0, E_INVALIDARG}, {-0.5, E_INVALIDARG}, {0.4, S_OK}, {1.0, S_OK}, {1.5, E_INVALIDARG}};

  // The two ends of the range differ: a parameter on the first knot is refused, one on the last
  // knot is accepted. Each case works on a hump of its own and deletes it at the end.
  for (const auto& [share, result] : cases) {
    const Late spline = AddHump();
    const Late shape = spline(L"Geometry");
    const double lower = shape(L"Knot", 1).Number();
    // Knots count from 1, so the knot count is also the index of the last knot.
    const double upper = shape(L"Knot", shape(L"KnotCount").Integer()).Number();
    const double middle = (lower + upper) / 2;
    const double length = LengthOf(spline);
    // Held by value, so the insertion cannot change it. Comparing the point at the same parameter
    // afterwards catches a curve of equal length but different shape or parametrization.
    const ZmGePoint2d halfway = NodeOf<RDxSpline2>(spline.Object())->GetNurb().pointAt(middle);

    EXPECT_HR(spline(L"InsertControlPoint", lower + share * (upper - lower)).Result(), result)
        << share;
    // A successful insertion adds one control point and one pole; a refused one leaves both counts
    // at 4.
    EXPECT_EQ(spline(L"ControlPointCount").Integer(), result == S_OK ? 5 : 4) << share;
    EXPECT_EQ(spline(L"Geometry")(L"PoleCount").Integer(), result == S_OK ? 5 : 4) << share;
    EXPECT_NEAR(LengthOf(spline), length, kTestTolerance) << share;
    EXPECT_THAT(NodeOf<RDxSpline2>(spline.Object())->GetNurb().pointAt(middle),
                IsPoint(halfway.x, halfway.y))
        << share;
    EXPECT_THAT(PositionOf(EndOf(spline.Object())), IsPoint(4, 0)) << share;
    ASSERT_OK(spline(L"Delete").Result());
  }
}

TEST_F(ControlPointSplinesTest, ConversionMakesTheSameCurveAFitPointSpline) {
  const Late spline = AddHump();
  const double length = LengthOf(spline);
  const Late converted = spline(L"ConvertToSketchSpline");

  EXPECT_EQ(converted(L"Type").Integer(), kSketchSplineObject);
  // Both objects stand on the same node: the conversion changes the spline in place instead of
  // adding a second one.
  EXPECT_EQ(NodeOf<RDxSpline2>(converted.Object()), NodeOf<RDxSpline2>(spline.Object()));
  EXPECT_NEAR(LengthOf(converted), length, 0.01);
  EXPECT_THAT(PositionOf(converted(L"FitPoint", 1).As<SketchPoint>()), IsPoint(0, 0));
  EXPECT_EQ(CountOf(Splines().Object()), 0);
  EXPECT_EQ(CountOf(Lines()), 0);
  // The old object no longer answers as a control-point spline once its node has been converted.
  // After the undo below the same object works again, so a script may keep its reference.
  EXPECT_HR(spline(L"ControlPointCount").Result(), E_INVALIDARG);

  ASSERT_OK(part_->Undo());
  EXPECT_EQ(CountOf(Splines().Object()), 1);
  EXPECT_EQ(spline(L"ControlPointCount").Integer(), 4);
}

TEST_F(ControlPointSplinesTest, SplineIsFoundFromItsNodeAndSeenThroughAnOccurrence) {
  const Late native = AddHump();
  // Wrapping the node yields the very object that Add returned, so identity comparisons hold
  // whichever way the spline is reached.
  EXPECT_TRUE(IsSameObject(
      part_.Wrap<SketchControlPointSpline>(NodeOf<RDxSpline2>(native.Object())), native.Object()));

  const TestDocument assembly = NewAssembly();
  const auto occurrence = assembly.Place(part_, 10, 0, 0);
  const Late proxy =
      Late(ProxyOf<IDispatch>(sketch_, occurrence))(L"SketchControlPointSplines")(L"Item", 1);
  EXPECT_EQ(proxy(L"Type").Integer(), 0x5020370);
  EXPECT_TRUE(proxy.As<SketchControlPointSplineProxy>());
  EXPECT_FALSE(native.As<SketchControlPointSplineProxy>());
  EXPECT_TRUE(IsSameObject(proxy(L"NativeObject").Object(), native.Object()));
  EXPECT_EQ(proxy(L"ControlPointCount").Integer(), 4);
  // The occurrence is placed 10 along x, which takes the native end point (4, 0, 3) to (14, 0, 3).
  EXPECT_THAT(proxy(L"Geometry3d")(L"EndPoint").Object(), IsPoint(14, 0, 3));
}

TEST_F(ControlPointSplinesTest, SplineInABlockIsReadButNotEdited) {
  part_.Edit([&] {
    auto* definition = RDxPlanarSketch::Create<RDxSketchRigidSetDef>(part_.Fragment());
    RDxPoints2 points{definition->AddCurvePoint({0, 0}), definition->AddCurvePoint({1, 1}),
                      definition->AddCurvePoint({2, 0})};
    RDxPoint2* loop = points.front();
    // Repeating the first point closes the loop. The list then has four entries for three distinct
    // points, and ControlPointCount below is 4 accordingly.
    points.push_back(loop);
    definition->Add<RDxSpline2>(points, RDxSpline2::FITMETHOD::kControlPolygon);
    node_->Add<RDxRigidSetInstance2>(definition, ZmGeMatrix2d::translation({10, 0}));
  });
  const Late spline = Splines()(L"Item", 1);

  EXPECT_EQ(spline(L"ControlPointCount").Integer(), 4);
  // Positions are read in the outer sketch: the definition's point (1, 1) moves by the instance's
  // 10 along x to (11, 1).
  EXPECT_THAT(PositionOf(spline(L"ControlPoint", 2).As<SketchPoint>()), IsPoint(11, 1));
  EXPECT_TRUE(spline(L"Closed").Flag());
  // Reading through the block works, but both calls that would change the curve fail with
  // E_UNEXPECTED.
  EXPECT_HR(spline(L"InsertControlPoint", 0.5).Result(), E_UNEXPECTED);
  EXPECT_HR(spline(L"ConvertToSketchSpline").Result(), E_UNEXPECTED);
}

}  // namespace
