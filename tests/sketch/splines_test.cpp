/*
 * Exercises the spline collections of a 2D sketch by late-bound calls: splines through fit points,
 * fixed splines that hold a given curve, and offset splines that name a parent. Most tests add a
 * curve, edit it by property or method, and read back lengths, point identities and error codes.
 * Projected and offset splines are instead added as model nodes inside part_.Edit and then fetched
 * from their collection. Expected lengths come from straight chords or from quarter circles, whose
 * length is known exactly.
 */
#include "idl/sketch/splines.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>

#include "dsgmodel/sketch/spline2.h"
#include "idl/collections.h"
#include "sketch/sketch_test.h"
#include "support/refusals.h"

namespace {

// The helpers use the same sketch from two sides: sketch_ for automation calls and node_ for
// adding nodes directly.
class SketchSplinesTest : public SketchTest {
 protected:
  Late Splines() const { return Late(sketch_)(L"SketchSplines"); }
  Late FixedSplines() const { return Late(sketch_)(L"SketchFixedSplines"); }
  Late OffsetSplines() const { return Late(sketch_)(L"SketchOffsetSplines"); }

  // Keeps the order of the items, which is the order the curve runs through them. The items are
  // raw pointers, so they must live until the call returns, as temporaries in the argument list
  // do.
  Late ListOf(std::initializer_list<IDispatch*> items) const {
    const Late list(Get(host_, &HostApplication::NewCollection));
    for (IDispatch* item : items) {
      EXPECT_OK(list(L"Add", item).Result());
    }
    return list;
  }

  // The chords measure about 2.24 and 4.47. As they differ, a change of fit method shows in the
  // length.
  Late AddArch() const { return Splines()(L"Add", ListOf({At(0, 0), At(1, 2), At(5, 0)})); }

  static double LengthOf(const Late& curve) { return curve(L"Length").Number(); }

  static CComPtr<IDispatch> FitPointOf(const Late& spline, LONG index) {
    return spline(L"FitPoint", index)(L"Geometry").Object();
  }

  // Exactly a quarter of a circle around the origin.
  static ZmGeNurbCurve2d Quarter(double radius) {
    // The middle weight √½ is what makes the arc exact. For radius 2 the curve at 0.5 is about
    // (1.414, 1.414), again 2 from the origin. It starts on the x axis, ends on the y axis and is
    // π × radius / 2 long: π for radius 2 and 2π for radius 4.
    return ZmGeNurbCurve2d({.degree = 2,
                            .poles = {{radius, 0}, {radius, radius}, {0, radius}},
                            .knots = {0, 0, 0, 1, 1, 1},
                            .weights = {1, std::sqrt(0.5), 1}});
  }

  // Creates the start before the end, and is called within part_.Edit because it adds nodes to the
  // model.
  RDxPoints2 AddEndsOf(const ZmGeNurbCurve2d& shape) const {
    return {node_->AddCurvePoint(shape.startPoint()), node_->AddCurvePoint(shape.endPoint())};
  }
};

TEST_F(SketchSplinesTest, SplineStandsOnItsFitPointsAndFollowsThem) {
  const auto middle = AddPoint(1, 2);
  const Late spline = Splines()(L"Add", ListOf({At(0, 0), middle, At(6, 8)}));

  EXPECT_EQ(spline(L"FitPointCount").Integer(), 3);
  EXPECT_TRUE(IsSameObject(spline(L"FitPoint", 2).Object(), middle));
  EXPECT_HR(spline(L"FitPoint", 4).Result(), E_INVALIDARG);
  EXPECT_THAT(spline(L"Geometry3d")(L"EndPoint").Object(), IsPoint(6, 8, 3));
  // The ends are 10 apart, and the middle point at (1, 2) lies off the line between them, so the
  // curve must be longer.
  EXPECT_GT(LengthOf(spline), 10.01);

  // (3, 4) is halfway between the ends, so the curve straightens to exactly the distance of 10.
  ASSERT_OK(middle->MoveTo(At(3, 4)));
  EXPECT_NEAR(LengthOf(spline), 10, kTestTolerance);
}

TEST_F(SketchSplinesTest, BadFitPointsAreRefusedWithNothingCreated) {
  EXPECT_HR(Splines()(L"Add", ListOf({At(0, 0)})).Result(), E_INVALIDARG);
  EXPECT_HR(Splines()(L"Add", ListOf({At(0, 0), At(0, 0)})).Result(), E_INVALIDARG);
  EXPECT_HR(Splines()(L"Add", ListOf({At(0, 0), sketch_})).Result(), E_INVALIDARG);
  // An argument that is no list at all answers E_FAIL, while a list with unusable contents answers
  // E_INVALIDARG.
  EXPECT_HR(Splines()(L"Add", At(0, 0)).Result(), E_FAIL);
  EXPECT_HR(Splines()(L"AddWithFitMethod", ListOf({At(0, 0), At(1, 0)}), 26372).Result(),
            E_INVALIDARG);
  // Some of the refused lists began with a usable position, and no point may remain from those
  // either.
  EXPECT_EQ(CountOf(Points()), 0);
}

TEST_F(SketchSplinesTest, FitMethodClosingAndTensionAreEdited) {
  const Late spline = AddArch();
  const double byChords = LengthOf(spline);
  EXPECT_EQ(spline(L"FitMethod").Integer(), 26370);

  ASSERT_OK(spline.Put(L"FitMethod", 26371));
  const Late flagged =
      Splines()(L"AddWithFitMethodFlagged", ListOf({At(0, 0), At(1, 2), At(5, 0)}), 26371);
  EXPECT_NE(LengthOf(spline), byChords);
  // Equality is exact here: editing the method must lead to the same computation as adding the
  // spline with it.
  EXPECT_EQ(LengthOf(spline), LengthOf(flagged));
  EXPECT_TRUE(flagged(L"Construction").Flag());

  ASSERT_OK(spline.Put(L"Tension", 40));
  EXPECT_EQ(spline(L"Tension").Integer(), 40);

  ASSERT_OK(spline.Put(L"Closed", true));
  // Closing a closed spline changes nothing and says so with S_FALSE, which still counts as
  // success.
  EXPECT_HR(spline.As<SketchSpline>()->put_Closed(VARIANT_TRUE), S_FALSE);
  EXPECT_TRUE(spline(L"Closed").Flag());
  EXPECT_TRUE(spline(L"Geometry")(L"IsPeriodic").Flag());
}

TEST_F(SketchSplinesTest, FitPointIsInsertedBeforeOrAfterAnother) {
  // Inserting before an index takes that index, inserting after it takes the next one. Index 0
  // with after therefore puts the point at the front, as index 1 with before does.
  const struct {
    LONG index;
    bool before;
    LONG becomes;
  } cases[] = {{0, false, 1}, {1, true, 1}, {2, true, 2}, {2, false, 3}, {3, false, 4}};

  for (const auto& [index, before, becomes] : cases) {
    const Late spline = AddArch();
    const Late point = spline(L"InsertFitPoint", At(9, 9), index, before);
    EXPECT_TRUE(IsSameObject(spline(L"FitPoint", becomes).Object(), point.Object())) << index;
    // The point just inserted is already a fit point of this spline and cannot be inserted twice.
    EXPECT_HR(spline(L"InsertFitPoint", point, index, before).Result(), E_FAIL);
    // The spline has four fit points by now, so 5 is the first index past the end.
    EXPECT_HR(spline(L"InsertFitPoint", At(7, 7), 5, before).Result(), E_INVALIDARG);
  }
}

TEST_F(SketchSplinesTest, HandleSteersItsSplineWhileItIsActive) {
  const Late spline = AddArch();
  const Late start = spline(L"FitPoint", 1);
  const double freeLength = LengthOf(spline);
  EXPECT_FALSE(spline(L"GetHandle", start).Object());
  EXPECT_HR(spline(L"GetHandleActive", AddPoint(7, 7)).Result(), E_INVALIDARG);

  ASSERT_OK(spline(L"SetHandleActive", start, true).Result());
  const Late handle = spline(L"GetHandle", start);
  EXPECT_TRUE(spline(L"GetHandleActive", start).Flag());
  // Switching a handle on does not by itself change the shape; the curve moves only once the
  // tangent or weight is edited.
  EXPECT_NEAR(LengthOf(spline), freeLength, kTestTolerance);
  EXPECT_TRUE(IsSameObject(handle(L"Spline").Object(), spline.Object()));
  EXPECT_TRUE(IsSameObject(handle(L"TangentSketchPoint").Object(), EndOf(handle.Object())));
  EXPECT_EQ(CountOf(Lines()), 0);

  ASSERT_OK(handle.Put(L"TangentVector", Transient<Vector2d>(ZmGeVector2d(-4, 0))));
  ASSERT_OK(handle.Put(L"Weight", 2.0));
  EXPECT_HR(handle.Put(L"Weight", -0.1), E_INVALIDARG);
  EXPECT_HR(handle.Put(L"Weight", std::numeric_limits<double>::infinity()), E_INVALIDARG);
  EXPECT_THAT(handle(L"TangentVector").Object(), IsPoint(-1, 0));
  // The derivative at the start is the unit tangent times the weight: (-4, 0) is kept as (-1, 0),
  // and twice that is (-2, 0).
  EXPECT_THAT(NodeOf<RDxSpline2>(spline.Object())->GetNurb().derivativeAt(0), IsPoint(-2, 0));

  ASSERT_OK(start(L"MoveTo", At(0, 1)).Result());
  EXPECT_THAT(handle(L"TangentVector").Object(), IsPoint(-1, 0));
  // The start has to be back in its place, or the length compared with freeLength below would
  // belong to another set of points.
  ASSERT_OK(part_->Undo());

  ASSERT_OK(spline(L"SetHandleActive", start, false).Result());
  // The handle object outlives its handle in the model, and from then on its members fail.
  EXPECT_HR(handle(L"Weight").Result(), E_FAIL);
  EXPECT_NEAR(LengthOf(spline), freeLength, kTestTolerance);
}

TEST_F(SketchSplinesTest, ProjectedSplineHasAShapeButNoFitPoints) {
  part_.Edit([&] { node_->Add<RDxRefSpline>(AddEndsOf(Quarter(2)), Quarter(2)); });
  const Late spline = Splines()(L"Item", 1);

  EXPECT_NEAR(LengthOf(spline), kPi, kTestTolerance);
  EXPECT_EQ(spline(L"FitPointCount").Integer(), 0);
  // With no fit points to index, the call fails as a whole; on a fitted spline a bad index answers
  // E_INVALIDARG.
  EXPECT_HR(spline(L"FitPoint", 1).Result(), E_FAIL);
  EXPECT_HR(spline.Put(L"Closed", true), E_FAIL);
}

TEST_F(SketchSplinesTest, FixedSplineKeepsItsShapeAndDrawsGivenPointsToItsEnds) {
  const auto line = AddLine(5, 5, 3, 0);
  const auto quarter = Transient<BSplineCurve2d>(Quarter(2));
  EXPECT_HR(FixedSplines()(L"Add", quarter, line).Result(), E_INVALIDARG);
  EXPECT_HR(FixedSplines()(L"Add", line).Result(), E_FAIL);

  const Late spline = FixedSplines()(L"Add", quarter, EndOf(line));
  EXPECT_EQ(Splines()(L"Count").Integer(), 0);
  EXPECT_NEAR(LengthOf(spline), kPi, kTestTolerance);
  // The given point goes to the curve, not the curve to the point: the end of the line is pulled
  // to the start of the quarter.
  EXPECT_THAT(PositionOf(EndOf(line)), IsPoint(2, 0));

  ASSERT_OK(
      spline(L"ReplaceGeometry", Transient<BSplineCurve2d>(Quarter(4)), EndOf(line)).Result());
  EXPECT_NEAR(LengthOf(spline), kTwoPi, kTestTolerance);
  EXPECT_TRUE(IsSameObject(StartOf(spline.Object()), EndOf(line)));
  EXPECT_THAT(PositionOf(EndOf(spline.Object())), IsPoint(0, 4));
  // The start of the line, the point it shares with the spline, and the far end of the spline.
  // Replacing the shape left no stray point behind.
  EXPECT_EQ(CountOf(Points()), 3);

  // The model's own node leads back to the same object.
  EXPECT_TRUE(IsSameObject(
      GetAs<SketchFixedSpline>(part_.Factory(), &_IKxCalvoraPvtFactory::GetObjectFromRef,
                               NodeOf<RDxSpline2>(spline.Object())),
      spline.Object()));
}

// A fixed spline drawn to a point of an arc that a driving radius holds would resize the arc, and
// says so; the arc keeps its radius.
TEST_F(SketchSplinesTest, FixedSplineRefusesToResizeAHeldArc) {
  const Late arcs = Late(sketch_)(L"SketchArcs");
  // The radius is 2 around (10, 0). The quarter starts at (2, 0), so pulling the arc's start there
  // would leave it 8 from that centre.
  const Late arc = arcs(L"AddByCenterStartEndPoint", At(10, 0), At(12, 0), At(10, 2));
  ASSERT_OK(Late(sketch_)(L"DimensionConstraints")(L"AddRadius", arc, At(13, 1)).Result());
  const auto quarter = Transient<BSplineCurve2d>(Quarter(2));
  const Late spline = FixedSplines()(L"Add", quarter);
  const std::wstring why = L"it would change the size of an arc that a driving dimension holds";
  ExpectRefusals({
      {"a new spline", [&] { return FixedSplines()(L"Add", quarter, StartOf(arc.Object())); },
       E_FAIL, L"SketchFixedSplines.Add failed: " + why},
      {"a new shape", [&] { return spline(L"ReplaceGeometry", quarter, StartOf(arc.Object())); },
       E_FAIL, L"SketchFixedSpline.ReplaceGeometry failed: " + why},
  });
  EXPECT_NEAR(arc(L"Radius").Number(), 2, kTestTolerance);
  // Only the spline added without a point is there; the refused one was not left half made.
  EXPECT_EQ(FixedSplines()(L"Count").Integer(), 1);
}

TEST_F(SketchSplinesTest, FixedSplineBecomesAFitPointSplineOfNearlyItsShape) {
  const Late closed = AddArch();
  ASSERT_OK(closed.Put(L"Closed", true));

  // One open and one periodic shape, to show that the conversion carries closure over. The lengths
  // may differ slightly because the new spline is fitted to the shape.
  for (const Late& shape : {Late(Transient<BSplineCurve2d>(Quarter(2))), closed(L"Geometry")}) {
    const Late fixed = FixedSplines()(L"Add", shape);
    const Late spline = fixed(L"ConvertToSpline");

    EXPECT_EQ(spline(L"Type").Integer(), kSketchSplineObject);
    EXPECT_EQ(spline(L"Closed").Flag(), shape(L"IsPeriodic").Flag());
    EXPECT_NEAR(LengthOf(spline), LengthOf(shape), 0.01);
    EXPECT_EQ(FixedSplines()(L"Count").Integer(), 0);
    // Conversion removes the fixed spline, so the object still held for it can no longer be
    // edited.
    EXPECT_HR(fixed(L"ReplaceGeometry", shape).Result(), E_FAIL);
  }
}

TEST_F(SketchSplinesTest, OffsetSplineNamesItsParentUntilItIsConverted) {
  const Late parent = AddArch();
  part_.Edit([&] {
    node_->Add<RDxOffsetCurve2>(AddEndsOf(Quarter(2)), Quarter(2),
                                NodeOf<RDxCurve2>(parent.Object()));
  });
  const Late offset = OffsetSplines()(L"Item", 1);
  // Taken before the conversion, to prove that the new spline ends on the same point object and
  // not on a copy at the same place.
  const auto end = EndOf(offset.Object());
  EXPECT_TRUE(IsSameObject(offset(L"ParentSpline").Object(), parent.Object()));
  ASSERT_OK(offset.Put(L"LineWeight", 0.5));

  const Late spline = offset(L"ConvertToSpline");
  // The parent goes only after the conversion; the checks that follow show the new spline does not
  // depend on it.
  ASSERT_OK(parent(L"Delete").Result());

  EXPECT_EQ(OffsetSplines()(L"Count").Integer(), 0);
  EXPECT_THAT(FitPointOf(spline, 1), IsPoint(2, 0));
  EXPECT_TRUE(IsSameObject(EndOf(spline.Object()), end));
  EXPECT_EQ(spline(L"LineWeight").Number(), 0.5);
}

}  // namespace
