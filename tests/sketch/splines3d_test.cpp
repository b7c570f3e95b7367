// Fitted splines of 3D sketches and the handles at their fit points: the shapes they compute,
// how handles pull them, and how edits are undone.

#include <cmath>
#include <vector>

#include "dsgmodel/geometry3.h"
#include "dsgmodel/sketch3d/spline3.h"
#include "sketch/placed_sketch_test.h"
#include "sketch3dsvc/entity_operations.h"
#include "sketch3dsvc/sketch3d_service.h"

namespace {

// Gives every test a 3D sketch of its own, added through automation, and then works on the nodes
// beneath it. Entity operations make the edits, and the tests read the results straight from the
// nodes.
class Splines3DTest : public PartTest {
 protected:
  // Looks the node up from the automation object at each call, so no node pointer is kept in the
  // fixture.
  RDxSketch3d& Sketch() const { return *NodeOf<RDxSketch3d>(sketch_.Object()); }

  IKxSketch3dEntityOperations& Entities() const {
    return part_.Service(&_IKxTarvelonDocumentSupport::GetSketch3dService).Entities();
  }

  // Leaves both pointers of each input null and gives only a position, which makes AddSpline
  // create a new point there. Tests that share an existing point fill in the first pointer
  // instead.
  static std::vector<KxSketch3dPointInput> At(const std::vector<ZmGePoint3d>& positions) {
    std::vector<KxSketch3dPointInput> inputs;
    for (const ZmGePoint3d& position : positions) {
      inputs.push_back({nullptr, nullptr, position});
    }
    return inputs;
  }

  // A spline through the positions, its fit points made with it.
  RDxSpline3* Draw(const std::vector<ZmGePoint3d>& positions, bool closed = false,
                   RDxFitMethod method = RDxFitMethod::kChordLength) {
    RDxSpline3* spline = nullptr;
    // A failure here marks the test as failed but does not stop it, and the caller then gets null.
    // Callers therefore assert on the result before they use it.
    EXPECT_OK(Entities().AddSpline(Sketch(), At(positions), method, closed, spline));
    return spline;
  }

  RDxHandle3* PlaceHandle(RDxSpline3& spline, RDxPoint3& at, const ZmGeVector3d& tangent,
                          double weight) {
    RDxHandle3* handle = nullptr;
    EXPECT_OK(Entities().AddHandle(spline, at, tangent, weight, handle));
    return handle;
  }

  // Finds the parameter by sampling, so the answer is only as fine as the step. On an interval
  // from 0 to 8 the step is 0.002, and the sample nearest to a true parameter lies at most 0.001
  // from it. Checks built on this allow 1e-3.
  static double ParamNear(const ZmGeNurbCurve3d& curve, const ZmGePoint3d& point) {
    const ZmGeInterval range = curve.getInterval();
    double best = range.lower;
    double bestDistance = curve.pointAt(best).distanceTo(point);
    for (int step = 1; step <= 4000; ++step) {
      const double param = range.lower + range.width() * step / 4000.0;
      const double distance = curve.pointAt(param).distanceTo(point);
      // The strict comparison keeps the first of equally near samples, so where a closed curve
      // meets itself the lower end wins.
      if (distance < bestDistance) {
        best = param;
        bestDistance = distance;
      }
    }
    return best;
  }

  // The base fixture is constructed before this member, so part_ is ready when the sketch is
  // added.
  const Late sketch_ = Late(part_.Script())(L"Sketches3D")(L"Add");
};

TEST_F(Splines3DTest, PassesThroughItsFitPointsInOrder) {
  const std::vector<ZmGePoint3d> positions = {{0, 0, 0}, {2, 1, 0}, {3, 3, 2}, {1, 4, 5}};
  for (const RDxFitMethod method :
       {RDxFitMethod::kChordLength, RDxFitMethod::kCentripetal, RDxFitMethod::kUniform}) {
    RDxSpline3* spline = Draw(positions, false, method);
    ASSERT_TRUE(spline && spline->GetSpline3());
    const ZmGeNurbCurve3d& curve = *spline->GetSpline3();
    const ZmGeInterval range = curve.getInterval();
    // The ends lie exactly at the bounds of the interval and need no search. Inner fit points have
    // parameters that depend on the fit method, so they are looked for by sampling.
    EXPECT_TRUE(curve.pointAt(range.lower).isEqualTo(positions.front()));
    EXPECT_TRUE(curve.pointAt(range.upper).isEqualTo(positions.back()));
    for (const ZmGePoint3d& position : positions) {
      EXPECT_NEAR(curve.pointAt(ParamNear(curve, position)).distanceTo(position), 0, 1e-3);
    }
    EXPECT_EQ(spline->GetTypeCode(), 0x500CF00);
    EXPECT_TRUE(spline->IsOpen());
    EXPECT_EQ(spline->GetStartPoint()->GetPoint(), positions.front());
    EXPECT_EQ(spline->GetEndPoint()->GetPoint(), positions.back());
  }
}

TEST_F(Splines3DTest, SpacingAndClosureAreEditedAndUndone) {
  // The chords measure 1, 5 and about 1.41. Such uneven spacing makes the chord-length and uniform
  // curves differ; with equal chords the two methods would space the parameters alike and the
  // check for a changed length would fail.
  const std::vector<ZmGePoint3d> positions = {{0, 0, 0}, {1, 0, 0}, {1, 5, 0}, {0, 5, 1}};
  RDxSpline3* spline = Draw(positions);
  RDxSpline3* uniform = Draw(positions, false, RDxFitMethod::kUniform);
  ASSERT_TRUE(spline && uniform);
  const double chordLength = spline->GetSpline3()->length();
  ASSERT_OK(Entities().SetSplineFitMethod(*spline, RDxFitMethod::kUniform));
  EXPECT_EQ(spline->GetFitMethod(), RDxFitMethod::kUniform);
  // The second spline was uniform from the start, so this shows that changing the method gives the
  // same curve as drawing with it.
  EXPECT_NEAR(spline->GetSpline3()->length(), uniform->GetSpline3()->length(), 1e-9);
  EXPECT_GT(std::abs(spline->GetSpline3()->length() - chordLength), 1e-3);

  ASSERT_OK(Entities().SetSplineClosed(*spline, true));
  EXPECT_FALSE(spline->IsOpen());
  // Closing adds no point: the end point is then the very node of the start point, no longer the
  // fourth fit point.
  EXPECT_EQ(spline->GetEndPoint(), spline->GetStartPoint());
  // Each edit is an undo step of its own. The first undo opens the spline again and the second
  // restores the fit method.
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  EXPECT_TRUE(spline->IsOpen());
  EXPECT_EQ(spline->GetFitMethod(), RDxFitMethod::kChordLength);
  EXPECT_NEAR(spline->GetSpline3()->length(), chordLength, 1e-12);

  RDxSpline3* pair = Draw({{0, 0, 0}, {1, 0, 0}});
  ASSERT_TRUE(pair);
  // Closing a spline of two points may succeed or be refused. Only the refusal is pinned down: it
  // answers E_INVALIDARG and leaves the spline open and with a curve.
  const HRESULT closed = Entities().SetSplineClosed(*pair, true);
  if (FAILED(closed)) {
    EXPECT_HR(closed, E_INVALIDARG);
    EXPECT_TRUE(pair->IsOpen());
    EXPECT_TRUE(pair->GetSpline3());
  }
}

TEST_F(Splines3DTest, CollinearFitPointsGiveTheirSegment) {
  RDxSpline3* spline = Draw({{0, 0, 0}, {1, 1, 1}, {3, 3, 3}});
  ASSERT_TRUE(spline && spline->GetSpline3());
  const ZmGeNurbCurve3d& curve = *spline->GetSpline3();
  // From (0, 0, 0) to (3, 3, 3) is 3√3, about 5.196. A curve that overshot or doubled back along
  // the line would be longer.
  EXPECT_NEAR(curve.length(), 3 * std::sqrt(3.0), 1e-6);
  const ZmGePoint3d middle = curve.pointAt(curve.getInterval().middle());
  EXPECT_NEAR(middle.x, middle.y, 1e-9);
  EXPECT_NEAR(middle.y, middle.z, 1e-9);
}

TEST_F(Splines3DTest, AClosedSplineEndsWhereItStarts) {
  // The first point is not repeated at the end of the list; the closed flag alone asks for the
  // span from the last point back to the first.
  RDxSpline3* spline = Draw({{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}}, true);
  ASSERT_TRUE(spline && spline->GetSpline3());
  EXPECT_FALSE(spline->IsOpen());
  EXPECT_EQ(spline->GetStartPoint(), spline->GetEndPoint());
  const ZmGeNurbCurve3d& curve = *spline->GetSpline3();
  const ZmGeInterval range = curve.getInterval();
  EXPECT_TRUE(curve.pointAt(range.upper).isEqualTo(curve.pointAt(range.lower)));
  // Symmetric points about the axis: the closed curve stays in their plane, near the unit circle.
  for (int step = 0; step < 16; ++step) {
    // Step 16 is left out, as it would only measure the starting point again.
    const ZmGePoint3d point = curve.pointAt(range.lower + range.width() * step / 16);
    EXPECT_NEAR(point.z, 0, 1e-9);
    EXPECT_NEAR(ZmGeVector3d(point.x, point.y, 0).length(), 1, 0.1);
  }
}

TEST_F(Splines3DTest, RefusesFitPointsThatAdmitNoCurveAndBadHandles) {
  RDxSpline3* spline = nullptr;
  // No point, a single point, two equal points, and equal neighbours at the end of a longer list:
  // each leaves fewer than two points or a chord of length zero.
  const std::vector<std::vector<ZmGePoint3d>> refused = {
      {}, {{1, 2, 3}}, {{1, 2, 3}, {1, 2, 3}}, {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}}};
  for (const std::vector<ZmGePoint3d>& positions : refused) {
    EXPECT_HR(
        Entities().AddSpline(Sketch(), At(positions), RDxFitMethod::kChordLength, false, spline),
        E_INVALIDARG);
    EXPECT_FALSE(spline);
  }
  RDxSpline3* drawn = Draw({{0, 0, 0}, {1, 0, 0}});
  ASSERT_TRUE(drawn);
  RDxPoint3* first = drawn->GetFitPoints()[0];
  std::vector<KxSketch3dPointInput> twice = At({{5, 5, 5}});
  // The list becomes first, a new point at (5, 5, 5), then first again. The same node may not
  // serve twice, even when its two places are not neighbours.
  twice.insert(twice.begin(), {first, nullptr, {}});
  twice.push_back({first, nullptr, {}});
  EXPECT_HR(Entities().AddSpline(Sketch(), twice, RDxFitMethod::kChordLength, false, spline),
            E_INVALIDARG);
  // The three are the drawn spline and its two fit points, so no refused call left anything
  // behind, not even the new point at (5, 5, 5).
  EXPECT_EQ(Sketch().GetGeometries().size(), 3u);

  RDxHandle3* handle = nullptr;
  RDxSpline3* other = Draw({{0, 5, 0}, {1, 5, 0}});
  ASSERT_TRUE(other);
  EXPECT_HR(Entities().AddHandle(*drawn, *other->GetFitPoints()[0], {1, 0, 0}, 1, handle),
            E_INVALIDARG);
  EXPECT_HR(Entities().AddHandle(*drawn, *first, {0, 0, 0}, 1, handle), E_INVALIDARG);
  EXPECT_HR(Entities().AddHandle(*drawn, *first, {1, 0, 0}, -0.1, handle), E_INVALIDARG);
  // This handle has to be in place first: the next call is refused because the fit point already
  // has one, and the setters after it need a handle to work on.
  ASSERT_TRUE(PlaceHandle(*drawn, *first, {1, 0, 0}, 1));
  EXPECT_HR(Entities().AddHandle(*drawn, *first, {1, 0, 0}, 1, handle), E_INVALIDARG);
  EXPECT_FALSE(handle);
  EXPECT_HR(Entities().SetHandleWeight(*drawn->GetHandle(*first), -0.1), E_INVALIDARG);
  EXPECT_HR(Entities().SetHandleTangentVector(*drawn->GetHandle(*first), {}), E_INVALIDARG);
}

TEST_F(Splines3DTest, AHandleSetsTheDirectionAtItsFitPoint) {
  RDxSpline3* spline = Draw({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}});
  ASSERT_TRUE(spline);
  RDxPoint3* middle = spline->GetFitPoints()[1];
  // The tangent's length is dropped and only its direction kept: (0, 0, 3) becomes (0, 0, 1). The
  // weight sets how far the tip stands off, so the tip is (2, 0, 0) + 2 × (0, 0, 1) = (2, 0, 2).
  RDxHandle3* handle = PlaceHandle(*spline, *middle, {0, 0, 3}, 2);
  ASSERT_TRUE(handle);
  EXPECT_EQ(handle->GetTypeCode(), 0x5016F00);
  EXPECT_EQ(handle->GetOwnerSpline(), spline);
  EXPECT_EQ(handle->GetTangentPoint(), middle);
  EXPECT_EQ(handle->GetTangentVector(), ZmGeVector3d(0, 0, 1));
  EXPECT_EQ(handle->GetWeight(), 2);
  EXPECT_EQ(handle->GetTipPoint()->GetPoint(), ZmGePoint3d(2, 0, 2));
  EXPECT_EQ(spline->GetHandle(*middle), handle);

  const ZmGeNurbCurve3d& curve = *spline->GetSpline3();
  const ZmGeVector3d along = curve.derivativeAt(ParamNear(curve, middle->GetPoint())).normalized();
  // The sign counts too: a curve running through the point against the handle would give -1.
  EXPECT_NEAR(along.z, 1, 1e-3);

  // Weight zero leaves the spline free there: straight again.
  ASSERT_OK(Entities().SetHandleWeight(*handle, 0));
  EXPECT_NEAR(spline->GetSpline3()->length(), 4, 1e-6);
  // With weight zero the tip falls onto the fit point, yet the handle itself remains and can be
  // given weight again.
  EXPECT_EQ(handle->GetTipPoint()->GetPoint(), middle->GetPoint());

  ASSERT_OK(part_->Undo());
  EXPECT_EQ(handle->GetWeight(), 2);
  EXPECT_GT(spline->GetSpline3()->length(), 4.5);

  // Only the direction changes. The weight is still 2 after the undo, so the tip goes to (2, 0, 0)
  // + 2 × (0, 1, 0) = (2, 2, 0).
  ASSERT_OK(Entities().SetHandleTangentVector(*handle, {0, 4, 0}));
  EXPECT_EQ(handle->GetTangentVector(), ZmGeVector3d(0, 1, 0));
  EXPECT_EQ(handle->GetTipPoint()->GetPoint(), ZmGePoint3d(2, 2, 0));
  // The curve is asked for again, since the edits have changed the shape and the earlier reference
  // may no longer name the current one.
  const ZmGeNurbCurve3d& turned = *spline->GetSpline3();
  EXPECT_NEAR(turned.derivativeAt(ParamNear(turned, middle->GetPoint())).normalized().y, 1, 1e-3);
}

TEST_F(Splines3DTest, HandlesAreNotAmongTheSketchLines) {
  RDxSpline3* spline = Draw({{0, 0, 0}, {2, 0, 0}, {4, 1, 0}});
  ASSERT_TRUE(spline);
  ASSERT_TRUE(PlaceHandle(*spline, *spline->GetFitPoints()[0], {1, 1, 0}, 1));
  // The handle is a geometry of the sketch but is not listed as a line, so the collection is empty
  // and even its first index, 1, is out of range.
  const Late lines = sketch_(L"SketchLines3D");
  EXPECT_EQ(lines(L"Count").Integer(), 0);
  EXPECT_HR(lines(L"Item", 1).Result(), E_INVALIDARG);
}

TEST_F(Splines3DTest, DeletionTakesHandlesAndUnsharedFitPointsAndUndoBringsThemBack) {
  RDxSpline3* spline = Draw({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
  ASSERT_TRUE(spline);
  const std::vector<RDxPoint3*> points = spline->GetFitPoints();
  ASSERT_TRUE(PlaceHandle(*spline, *points[1], {1, 0, 0}, 1));
  RDxSpline3* other = nullptr;
  ASSERT_OK(Entities().AddSpline(Sketch(),
                                 {{points[2], nullptr, {}}, {nullptr, nullptr, {4, 4, 4}}},
                                 RDxFitMethod::kChordLength, false, other));
  // Two splines, three fit points of the first, one new point of the second, the handle and its
  // tip make eight.
  ASSERT_EQ(Sketch().GetGeometries().size(), 8u);

  ASSERT_OK(Entities().DeleteGeometry(*spline));
  EXPECT_TRUE(spline->IsDeleted());
  EXPECT_TRUE(points[0]->IsDeleted());
  EXPECT_TRUE(points[1]->IsDeleted());
  EXPECT_FALSE(points[2]->IsDeleted());
  // What stays is the second spline with its two points, one of which, points[2], it shared with
  // the deleted spline.
  EXPECT_EQ(Sketch().GetGeometries().size(), 3u);

  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Sketch().GetGeometries().size(), 8u);
  // The pointers were taken before the deletion and still work here, because undo revives the same
  // nodes and does not make new ones.
  EXPECT_TRUE(spline->GetHandle(*points[1]));
}

TEST_F(Splines3DTest, HandleTipsFollowTheirFitPointsAndTurnTheirHandles) {
  RDxSpline3* spline = Draw({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}});
  ASSERT_TRUE(spline);
  RDxPoint3* middle = spline->GetFitPoints()[1];
  RDxHandle3* handle = PlaceHandle(*spline, *middle, {1, 0, 0}, 1);
  ASSERT_TRUE(handle);
  // The tip keeps its offset of (1, 0, 0) from the fit point and so moves from (3, 0, 0) to (3, 1,
  // 0).
  ASSERT_OK(Entities().MovePoint(*middle, {2, 1, 0}));
  EXPECT_EQ(handle->GetTipPoint()->GetPoint(), ZmGePoint3d(3, 1, 0));

  // Moving the tip rewrites the handle from the new offset: (2, 4, 0) - (2, 1, 0) = (0, 3, 0),
  // which is direction (0, 1, 0) with weight 3.
  ASSERT_OK(Entities().MovePoint(*handle->GetTipPoint(), {2, 4, 0}));
  EXPECT_EQ(handle->GetTangentVector(), ZmGeVector3d(0, 1, 0));
  EXPECT_NEAR(handle->GetWeight(), 3, 1e-12);
  // A tip dropped on its fit point has no direction to offer, so the weight becomes 0 and the last
  // tangent is kept.
  ASSERT_OK(Entities().MovePoint(*handle->GetTipPoint(), {2, 1, 0}));
  EXPECT_EQ(handle->GetWeight(), 0);
  EXPECT_EQ(handle->GetTangentVector(), ZmGeVector3d(0, 1, 0));
}

TEST_F(Splines3DTest, FollowsItsFitPointsAndUndoesTheirMoves) {
  RDxSpline3* spline = Draw({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  ASSERT_TRUE(spline);
  RDxPoint3* last = spline->GetFitPoints()[2];
  // The point is set on the node itself, not through the entity operations, and the spline must
  // still follow. The transaction makes the move a single undo step.
  ASSERT_OK(last->Transact(L"Move 3D Point", [&] { last->SetPoint({5, 0, 0}); }));
  EXPECT_NEAR(spline->GetSpline3()->length(), 5, 1e-6);
  ASSERT_OK(part_->Undo());
  EXPECT_NEAR(spline->GetSpline3()->length(), 2, 1e-6);
}

TEST_F(Splines3DTest, ASplineOutlivesItsHandlesAndTheLinesOnItsFitPoints) {
  RDxSpline3* spline = Draw({{0, 0, 0}, {2, 0, 0}, {4, 1, 0}});
  ASSERT_TRUE(spline);
  RDxPoint3* middle = spline->GetFitPoints()[1];
  RDxHandle3* handle = PlaceHandle(*spline, *middle, {0, 1, 0}, 1);
  ASSERT_TRUE(handle);
  ASSERT_OK(Entities().DeleteGeometry(*handle));
  EXPECT_TRUE(handle->IsDeleted());
  EXPECT_FALSE(spline->IsDeleted());
  EXPECT_FALSE(spline->GetHandle(*middle));
  EXPECT_TRUE(spline->GetSpline3());

  // A line that ends on an inner fit point leaves it to the spline.
  RDxLine3* line = nullptr;
  ASSERT_OK(
      Entities().AddLine(Sketch(), {middle, nullptr, {}}, {nullptr, nullptr, {2, 5, 0}}, {}, line));
  // The two uses are the spline and the new line. Deleting the line removes one, and the other
  // keeps the point alive.
  EXPECT_EQ(middle->GetCurveUses().size(), 2u);
  ASSERT_OK(Entities().DeleteGeometry(*line));
  EXPECT_FALSE(middle->IsDeleted());
  EXPECT_FALSE(spline->IsDeleted());
  EXPECT_EQ(spline->GetFitPoints().size(), 3u);

  // A fit point merged into another point of the sketch hands the spline over to it.
  RDxPoint3* other = nullptr;
  ASSERT_OK(Entities().AddPoint(Sketch(), {nullptr, nullptr, {7, 7, 7}}, false, other));
  ASSERT_OK(Entities().ConnectPoint(Sketch(), *middle, {other, nullptr, {}}));
  EXPECT_FALSE(spline->IsDeleted());
  ASSERT_EQ(spline->GetFitPoints().size(), 3u);
  // The replacement takes over the same place in the order, so the spline keeps three fit points.
  EXPECT_EQ(spline->GetFitPoints()[1], other);
}

}  // namespace
