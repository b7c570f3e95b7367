/*
 * Carries out edits of 3D sketch entities: points, lines, circles, arcs, ellipses, splines with
 * their handles, equation curves, copies of model geometry and bends. The usual path is to check
 * the arguments and return a failure HRESULT before anything changes, then to do the work inside a
 * Transact call on the sketch or on the edited geometry. New objects are held in a local and
 * handed out after that call succeeds, so a refused call leaves the output pointer null.
 * RequireUsable judges a point input ahead of the transaction, and PlacePoint turns the same input
 * into a sketch point within it.
 */
#include "entity_editor.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "dsgmodel/body.h"
#include "dsgmodel/sketch3d/arc3.h"
#include "dsgmodel/sketch3d/circle3.h"
#include "dsgmodel/sketch3d/constraints.h"
#include "dsgmodel/sketch3d/control_polygon3.h"
#include "dsgmodel/sketch3d/ellipse3.h"
#include "dsgmodel/sketch3d/equation_curve3.h"
#include "dsgmodel/sketch3d/generators3.h"
#include "dsgmodel/sketch3d/line3.h"
#include "dsgmodel/sketch3d/references.h"
#include "dsgmodel/sketch3d/relations3.h"
#include "dsgmodel/sketch3d/spline3.h"
#include "dsgmodel/sketch3d/tied3.h"
#include "geomlib/angle.h"
#include "geomlib/line_seg.h"
#include "geomlib/tolerance.h"
#include "paramcore/parameters/param_util.h"

namespace {

// Passed to Transact by the edits that have no more specific name of their own.
constexpr wchar_t kEditName[] = L"Edit 3D Sketch";

// The tests have an order of precedence. A source in another fragment rules the input out first; a
// sketchPoint must then belong to this very sketch, and tiedTo is not looked at; a tiedTo point
// need only share the sketch's fragment. An input with none of the three is a bare position and
// passes.
bool IsUsable(const RDxSketch3d& sketch, const KxSketch3dPointInput& input) {
  if (input.source && input.source != sketch.GetFragment()) {
    return false;
  }
  if (input.sketchPoint) {
    return input.sketchPoint->GetSketch3d() == &sketch;
  }
  return !input.tiedTo || input.tiedTo->GetFragment() == sketch.GetFragment();
}

// E_INVALIDARG unless the sketch can stand on the input, saying why: a point of another part, or
// of another sketch.
HRESULT RequireUsable(const RDxSketch3d& sketch, const KxSketch3dPointInput& input) {
  if (IsUsable(sketch, input)) {
    return S_OK;
  }
  // The fault is judged from the point where there is one, and from source otherwise. A fragment
  // other than the sketch's is reported as another document; what remains is reported as a point
  // of another sketch, since sharing the fragment is not enough for a sketchPoint.
  const RDxPoint3* point = input.sketchPoint ? input.sketchPoint : input.tiedTo;
  const RDxFragment* part = point ? point->GetFragment() : input.source;
  if (part != sketch.GetFragment()) {
    return KxRefuseArgument(E_INVALIDARG, input.argument, KxArgumentFault::kOtherDocument);
  }
  return KxRefuseArgument(E_INVALIDARG, input.argument, KxArgumentFault::kWrongKind,
                          L"a point of another sketch");
}

// Within a transaction: the point that the input stands for in the sketch.
RDxPoint3* PlacePoint(RDxSketch3d& sketch, const KxSketch3dPointInput& input) {
  // An existing sketch point is handed back as it is, so two curves given the same point share it.
  // Its position is not compared with input.position.
  if (input.sketchPoint) {
    return input.sketchPoint;
  }
  RDxFragment& fragment = *sketch.GetFragment();
  // A tied point starts on its target and not on input.position, so the coincidence added below
  // holds from the start.
  auto* point =
      fragment.Create<RDxPoint3>(input.tiedTo ? input.tiedTo->GetPoint() : input.position);
  point->SetSketch3d(&sketch);
  if (input.tiedTo) {
    fragment.Create<RDxCoincident3>(point, input.tiedTo);
  }
  return point;
}

// Geometry that follows what it is tied to, or what places it, would come back where it was.
bool IsPlacedByModel(const RDxGeometry3* geometry) {
  // Null geometry, or geometry without a sketch, counts as not placed. RedefineArc relies on this
  // when it passes end points that it has not tested.
  const RDxSketch3d* sketch = geometry ? geometry->GetSketch3d() : nullptr;
  return sketch && sketch->IsGeometryDetermined(*geometry);
}

// kControlPolygon and kFixed, which are used further down, are not fitting methods and give false.
bool IsFittingMethod(RDxFitMethod method) {
  return method == RDxFitMethod::kUniform || method == RDxFitMethod::kCentripetal ||
         method == RDxFitMethod::kChordLength;
}

// A spline that its fit points shape. A fixed spline keeps the shape that it is given between its
// two ends, and a control-point spline is laid on its polygon: edits of fit points would leave
// their points off the curve and their polygons behind.
bool IsLaidThroughFitPoints(const RDxSpline3& spline) {
  // False as well for a spline without a fitted constraint, from which the fit point edits read
  // their points.
  return spline.GetFittedSplineConstraint() && !spline.IsFixed() &&
         !spline.IsControlPolygonSpline();
}

// Within a transaction: a spline of the sketch with the constraint that keeps its fit points.
RDxSpline3* MakeSpline(RDxSketch3d& sketch, const std::vector<RDxPoint3*>& points,
                       RDxFitMethod method, bool closed) {
  RDxFragment& fragment = *sketch.GetFragment();
  // The constraint has to come first: it takes the points, and the spline is created from it
  // without being given any points itself.
  auto* fitted = fragment.Create<RDxFittedSpline3dConstraint>(points);
  auto* spline = fragment.Create<RDxSpline3>(fitted, method, closed);
  spline->SetSketch3d(&sketch);
  return spline;
}

// Within a transaction: a handle at the fit point with a tip of its own.
RDxHandle3* MakeHandle(RDxSpline3& spline, RDxPoint3& fitPoint, const ZmGeVector3d& tangent,
                       double weight) {
  RDxFragment& fragment = *spline.GetFragment();
  // The tip starts on the fit point and gets its real place from the Place call below, once the
  // handle links the two points.
  auto* tip = fragment.Create<RDxPoint3>(fitPoint.GetPoint());
  tip->SetSketch3d(spline.GetSketch3d());
  auto* handle = fragment.Create<RDxHandle3>(&spline, &fitPoint, tip, tangent, weight);
  handle->SetSketch3d(spline.GetSketch3d());
  handle->Place(tangent, weight);
  spline.AddHandle(*handle);
  return handle;
}

// Within a transaction: the point that stands at one end of a fixed shape.
RDxPoint3* PlaceEnd(RDxSketch3d& sketch, KxSketch3dPointInput input, const ZmGePoint3d& end) {
  // The input is taken by value, so its position can be overwritten here without touching the
  // caller's.
  input.position = end;
  RDxPoint3* point = PlacePoint(sketch, input);
  // Needed where PlacePoint returned an existing sketch point or made one on a tie's target:
  // either may stand away from the end of the shape.
  point->SetPoint(end);
  return point;
}

// E_INVALIDARG unless the shape can be held, and its ends go where the sketch can stand on them.
HRESULT RequireUsableEnds(const RDxSketch3d& sketch, const KxFixedSpline3dInput& input) {
  // An unusable shape is reported before the ends, which are checked in the order start, end.
  KX_REQUIRE(input.shape.isValid(),
             KxRefuseArgument(E_INVALIDARG, input.argument, KxArgumentFault::kOutOfRange,
                              L"a shape that a spline can hold"));
  KX_TRY(RequireUsable(sketch, input.start));
  KX_TRY(RequireUsable(sketch, input.end));
  // The same sketch point at both ends is refused. The first test lets two nulls through, which
  // mean that neither end names a sketch point.
  KX_REQUIRE(!input.start.sketchPoint || input.start.sketchPoint != input.end.sketchPoint,
             KxRefuseArgument(E_INVALIDARG, input.end.argument, KxArgumentFault::kOutOfRange,
                              L"another point than the start"));
  return S_OK;
}

// Where a tangent constraint keeps the scale of one end of a spline.
struct TangentScaleSite {
  RDxTangent3* tangent = nullptr;
  // True where the spline is the first of the constraint's two curves, which picks curve 1's scale
  // over curve 2's. FindTangentScale fills in both fields; until then tangent is null and neither
  // method below may be called.
  bool first = false;

  // Can be null where the constraint holds no scale parameter yet. Both callers test for that
  // before they read the value.
  RDxReal* Scale() const {
    return first ? tangent->GetCurve1TangentScale() : tangent->GetCurve2TangentScale();
  }
  // Within a transaction: the scale as a model parameter of the value.
  HRESULT Publish(double value) const {
    // The constraint gets the parameter after it has been made, so a failure to make it leaves the
    // constraint's scale as it was.
    RDxReal* parameter = nullptr;
    KX_TRY(RDxParamUtil::MakeModelParameter(*tangent->GetFragment(), value, RDxUnitKind::kUnitless,
                                            parameter));
    tangent->SetTangentScale(first, parameter);
    return S_OK;
  }
};

// The first tangent constraint that holds that end of the spline. E_FAIL where none does.
HRESULT FindTangentScale(RDxSpline3& spline, bool atEnd, TangentScaleSite& site) {
  for (RDxTangent3* tangent : spline.Dependents().Items<RDxTangent3>()) {
    const RDxGeometries3& curves = tangent->GetGeometries();
    // The end code is reduced to a yes or no: 1 is the spline's end, and another code counts as
    // its start. With atEnd false and a code of 0, both sides are false and the constraint
    // matches. A constraint without exactly two curves is passed over, as the site can only tell
    // one of two.
    if (curves.size() == 2 && (tangent->GetEndCode(spline) == 1) == atEnd) {
      site = {tangent, curves[0] == &spline};
      return S_OK;
    }
  }
  return E_FAIL;
}

}  // namespace

// Both inputs need a filled-in position even where they name a sketch point or a tie, because the
// length test compares positions and does not ask the points.
HRESULT KxSketch3dEntityEditor::AddLine(RDxSketch3d& sketch, const KxSketch3dPointInput& start,
                                        const KxSketch3dPointInput& end,
                                        const KxSketch3dLineOptions&, RDxLine3*& line) {
  line = nullptr;
  KX_TRY(RequireUsable(sketch, start));
  KX_TRY(RequireUsable(sketch, end));
  // A line of no length, or of one that cannot be held, is none.
  const bool apart = !start.position.isEqualTo(end.position) &&
                     ZmGeLineSeg3d(start.position, end.position).isValid();
  // One sketch point at both ends is refused even if the two positions differ. Two null sketch
  // points do not count as the same point.
  KX_REQUIRE((!start.sketchPoint || start.sketchPoint != end.sketchPoint) && apart,
             KxRefuseArgument(E_INVALIDARG, end.argument, KxArgumentFault::kOutOfRange,
                              L"another point than the start"));
  RDxSketchLine3* made = nullptr;
  KX_TRY(sketch.Transact(L"Create 3D Line", [&] {
    RDxPoint3* first = PlacePoint(sketch, start);
    RDxPoint3* second = PlacePoint(sketch, end);
    made = sketch.GetFragment()->Create<RDxSketchLine3>(first, second);
    made->SetSketch3d(&sketch);
  }));
  line = made;
  return S_OK;
}

HRESULT KxSketch3dEntityEditor::AddPoint(RDxSketch3d& sketch, const KxSketch3dPointInput& input,
                                         bool, RDxPoint3*& point) {
  point = nullptr;
  // A sketch point is turned away because PlacePoint would hand that same point back and nothing
  // would be made.
  KX_REQUIRE(!input.sketchPoint,
             KxRefuseArgument(E_INVALIDARG, input.argument, KxArgumentFault::kWrongKind,
                              L"a position, a work point or a vertex"));
  KX_TRY(RequireUsable(sketch, input));
  RDxPoint3* made = nullptr;
  KX_TRY(sketch.Transact(L"Create 3D Point", [&] { made = PlacePoint(sketch, input); }));
  point = made;
  return S_OK;
}

HRESULT KxSketch3dEntityEditor::AddCircle(RDxSketch3d& sketch, const ZmGePoint3d& center,
                                          const ZmGeVector3d& normal, double radius,
                                          RDxCircle3*& circle) {
  circle = nullptr;
  // The normal may have any length, as it is normalised below, but a vector without a direction
  // could not be. The finished circle is then tested once more as a whole.
  KX_REQUIRE(radius > 0 && normal.isDirection(), E_INVALIDARG);
  const ZmGeCircArc3d shape(center, normal.normalized(), radius);
  KX_REQUIRE(shape.isValid(), E_INVALIDARG);
  RDxSketchCircle3* made = nullptr;
  KX_TRY(sketch.Transact(L"Create 3D Circle", [&] {
    made = sketch.GetFragment()->Create<RDxSketchCircle3>(shape);
    made->SetSketch3d(&sketch);
  }));
  circle = made;
  return S_OK;
}

HRESULT KxSketch3dEntityEditor::AddCircleByThreePoints(RDxSketch3d& sketch,
                                                       const ZmGePoint3d& first,
                                                       const ZmGePoint3d& second,
                                                       const ZmGePoint3d& third,
                                                       RDxCircle3*& circle) {
  circle = nullptr;
  // No value comes back for points on one line, the case with a message of its own. From (1,0,0),
  // (0,1,0) and (-1,0,0) comes a circle around the origin with radius 1, which then goes through
  // AddCircle's checks like one given directly.
  const std::optional<ZmGeCircArc3d> arc = ZmGeCircArc3d::through(first, second, third);
  KX_REQUIRE(arc, KxFailBecause(E_INVALIDARG,
                                L"point1, point2 and point3 lie on one line, and "
                                L"no circle passes through them"));
  return AddCircle(sketch, arc->center(), arc->normal(), arc->radius(), circle);
}

HRESULT KxSketch3dEntityEditor::SetCircle(RDxCircle3& circle, const ZmGeCircArc3d& shape) {
  auto* sketchCircle = KxMetaCast<RDxSketchCircle3>(&circle);
  // A circle of the wrong kind or one that the model places is E_FAIL, while a bad shape is
  // E_INVALIDARG, so the caller can tell a fault of the entity from a fault of the argument.
  KX_REQUIRE(sketchCircle && !IsPlacedByModel(&circle), E_FAIL);
  KX_REQUIRE(shape.isValid() && shape.radius() > 0, E_INVALIDARG);
  // Rebuilt without the sweep of the given shape, so an arc handed in still sets a whole circle.
  // The reference vector is carried over to keep the direction from which angles are measured.
  const ZmGeCircArc3d full(shape.center(), shape.normal(), shape.refVec(), shape.radius());
  return circle.Transact(kEditName, [&] { sketchCircle->SetCircle3(full); });
}

HRESULT KxSketch3dEntityEditor::AddArc(RDxSketch3d& sketch, const ZmGeCircArc3d& shape,
                                       RDxPoint3* start, RDxPoint3* end, RDxCircle3*& arc) {
  arc = nullptr;
  KX_REQUIRE(shape.isValid() && shape.radius() > 0 && shape.sweepAng() > 0, E_INVALIDARG);
  // Either point may be null and is then made at the matching end of the shape. One that is given
  // must already be of this sketch, since this method has no way to tie it.
  for (const RDxPoint3* point : {start, end}) {
    KX_REQUIRE(!point || point->GetSketch3d() == &sketch, E_INVALIDARG);
  }
  KX_REQUIRE(!start || start != end, E_INVALIDARG);
  RDxSketchArc3* made = nullptr;
  KX_TRY(sketch.Transact(L"Create 3D Arc", [&] {
    // A given point stays where it stands, because PlacePoint returns it without reading the
    // position. The arc is created from centre, normal and the two points; radius and sweep are
    // not passed on, so given points should lie on the shape.
    RDxPoint3* first = PlacePoint(sketch, {start, nullptr, shape.startPoint()});
    RDxPoint3* second = PlacePoint(sketch, {end, nullptr, shape.endPoint()});
    made =
        sketch.GetFragment()->Create<RDxSketchArc3>(shape.center(), shape.normal(), first, second);
    made->SetSketch3d(&sketch);
  }));
  arc = made;
  return S_OK;
}

HRESULT KxSketch3dEntityEditor::RedefineArc(RDxCircle3& arc, const ZmGeCircArc3d& shape) {
  auto* sketchArc = KxMetaCast<RDxSketchArc3>(&arc);
  KX_REQUIRE(sketchArc, E_FAIL);
  // The ends count as well as the arc itself: an end that the model places would come back where
  // it was and no longer fit the new shape. Null ends pass this test.
  KX_REQUIRE(!IsPlacedByModel(&arc) && !IsPlacedByModel(arc.GetStartPoint()) &&
                 !IsPlacedByModel(arc.GetEndPoint()),
             E_FAIL);
  KX_REQUIRE(shape.isValid() && shape.radius() > 0 && shape.sweepAng() > 0, E_INVALIDARG);
  return arc.Transact(kEditName, [&] { sketchArc->SetCircle3(shape); });
}

HRESULT KxSketch3dEntityEditor::SetEllipse(RDxEllipse3& ellipse, const ZmGeEllipArc3d& shape) {
  auto* sketchEllipse = KxMetaCast<RDxSketchEllipse3>(&ellipse);
  KX_REQUIRE(sketchEllipse && sketchEllipse->GetSketch3d() && !IsPlacedByModel(&ellipse), E_FAIL);
  KX_REQUIRE(shape.isValid() && shape.majorRadius() > 0 && shape.minorRadius() > 0, E_INVALIDARG);
  // An open ellipse has to stay open, so it refuses a sweep that reaches a full turn less the
  // vector tolerance. This is the limit that IsWhole below uses for copies. A closed ellipse is
  // not held to it.
  KX_REQUIRE(!ellipse.IsOpen() || shape.sweepAng() < kTwoPi - ZmGeContext::gTol.equalVector(),
             E_INVALIDARG);
  return ellipse.Transact(kEditName, [&] { sketchEllipse->SetEllipse3(shape); });
}

HRESULT KxSketch3dEntityEditor::MovePoint(RDxPoint3& point, const ZmGePoint3d& position) {
  KX_REQUIRE(!IsPlacedByModel(&point), E_FAIL);
  std::vector<RDxHandle3*> handles;
  // This loop runs ahead of the transaction, so that a refused move changes nothing. It also
  // collects the handles that have to be placed again after the move.
  for (RDxCurve3* curve : point.GetCurveUses()) {
    // Handles leave the loop before the length test, though they are lines too: a tip may land on
    // its fit point, which is the case of weight 0 below.
    if (auto* handle = KxMetaCast<RDxHandle3>(curve)) {
      handles.push_back(handle);
      continue;
    }
    // The far end of the curve. A line would shrink to nothing if the point moved onto its far
    // end, so that move is refused; curves of other kinds are not tested.
    const RDxPoint3* other =
        curve->GetStartPoint() == &point ? curve->GetEndPoint() : curve->GetStartPoint();
    KX_REQUIRE(!KxIsA<RDxLine3>(curve) || !other || !other->GetPoint().isEqualTo(position),
               E_INVALIDARG);
  }
  return point.Transact(kEditName, [&] {
    point.SetPoint(position);
    // A handle's tip keeps its place beside a moved fit point; a moved tip turns its handle.
    for (RDxHandle3* handle : handles) {
      if (handle->GetTangentPoint() == &point) {
        handle->Place(handle->GetTangentVector(), handle->GetWeight());
        continue;
      }
      // With the fit point at (1,0,0) and the tip moved to (1,3,4), reach is (0,3,4), so the
      // handle turns that way and takes the weight 5.
      const ZmGeVector3d reach = position - handle->GetTangentPoint()->GetPoint();
      if (reach.isDirection()) {
        handle->Place(reach, reach.length());
      } else {
        // A tip dropped on its fit point gives no direction, so the old tangent is kept and the
        // weight alone becomes 0.
        handle->Place(handle->GetTangentVector(), 0);
      }
    }
  });
}

HRESULT KxSketch3dEntityEditor::RedefineLine(RDxLine3& line, const ZmGePoint3d& start,
                                             const ZmGePoint3d& end) {
  RDxPoint3* first = line.GetStartPoint();
  RDxPoint3* second = line.GetEndPoint();
  // Both ends are needed, since the edit moves points and has nothing to move on a line without
  // them.
  KX_REQUIRE(first && second, E_FAIL);
  KX_REQUIRE(!IsPlacedByModel(&line) && !IsPlacedByModel(first) && !IsPlacedByModel(second),
             E_FAIL);
  KX_REQUIRE(!start.isEqualTo(end), KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kOutOfRange,
                                                     L"a line of some length"));
  // A handle is a line too and can come in here. Redefined from (0,0,0) to (0,0,2), it gets the
  // tangent (0,0,2) and the weight 2.
  auto* handle = KxMetaCast<RDxHandle3>(&line);
  return line.Transact(kEditName, [&] {
    first->SetPoint(start);
    if (handle) {
      // A handle's tip stands where its tangent and weight put it, so they take the new end.
      handle->Place(end - start, (end - start).length());
    } else {
      second->SetPoint(end);
    }
  });
}

HRESULT KxSketch3dEntityEditor::ConnectPoint(RDxSketch3d& sketch, RDxPoint3& point,
                                             const KxSketch3dPointInput& target) {
  KX_TRY(RequireUsable(sketch, target));
  // Joining a point to itself would end in its deletion, and tying it to itself would add a
  // constraint that says nothing.
  KX_REQUIRE(target.sketchPoint != &point && target.tiedTo != &point, E_FAIL);
  // The target decides the outcome. With a sketch point, this point's curves change over to it and
  // this point is deleted. Otherwise the point keeps its curves and is moved, further down.
  if (RDxPoint3* other = target.sketchPoint) {
    // The curves of this point go over to the other, so the two no longer share a curve.
    for (RDxCurve3* curve : point.GetCurveUses()) {
      // All curves are checked before one is changed. A curve that uses both points would end up
      // with one point twice, such as a line between them, which would have no length left.
      KX_REQUIRE(!curve->UsesPoint(*other), E_INVALIDARG);
    }
    return point.Transact(kEditName, [&] {
      for (RDxCurve3* curve : point.GetCurveUses()) {
        if (auto* line = KxMetaCast<RDxSketchLine3>(curve)) {
          line->ReplacePoint(point, *other);
        } else if (auto* spline = KxMetaCast<RDxSpline3>(curve)) {
          spline->ReplaceFitPoint(point, *other);
        }
      }
      // Comes after the loop, so that the curves have let go of the point before it is deleted.
      point.Delete();
    });
  }
  return point.Transact(kEditName, [&] {
    // A tie's target goes before the given position, so that the coincidence added next already
    // holds.
    point.SetPoint(target.tiedTo ? target.tiedTo->GetPoint() : target.position);
    if (target.tiedTo) {
      sketch.GetFragment()->Create<RDxCoincident3>(&point, target.tiedTo);
    }
  });
}

namespace {

// Within a deletion: the curve goes, with a spline's handles and the sides of its control polygon;
// the points that they stand on are noted.
void AddGoingCurve(RDxCurve3& curve, std::vector<RDxCurve3*>& going,
                   std::vector<RDxPoint3*>& points) {
  going.push_back(&curve);
  if (const auto* spline = KxMetaCast<RDxSpline3>(&curve)) {
    // A spline without a control polygon gives no value; the empty default then makes this loop
    // run zero times.
    for (RDxLine3* side : RDxGetControlPolygon3(*spline).value_or(RDxControlPolygon3()).lines) {
      going.push_back(side);
    }
    // The tips are noted here, while the fit points on which the handles stand come in with the
    // loop below.
    for (RDxHandle3* handle : spline->GetHandles()) {
      going.push_back(handle);
      points.push_back(handle->GetTipPoint());
    }
    for (RDxPoint3* point : spline->GetFitPoints()) {
      points.push_back(point);
    }
    return;
  }
  // Nulls and repeated points may go into the list, as DeleteGeometry drops both.
  points.push_back(curve.GetStartPoint());
  points.push_back(curve.GetEndPoint());
}

}  // namespace

// A curve takes along the points that no other curve uses; a point takes the curves on it, and
// so their points too.
HRESULT KxSketch3dEntityEditor::DeleteGeometry(RDxGeometry3& geometry) {
  // Works in two passes. The first gathers the curves that go and the points they stand on; the
  // second adds those points that no remaining curve needs.
  std::vector<RDxCurve3*> going;
  std::vector<RDxPoint3*> points;
  if (auto* curve = KxMetaCast<RDxCurve3>(&geometry)) {
    AddGoingCurve(*curve, going, points);
  } else if (const auto* point = KxMetaCast<RDxPoint3>(&geometry)) {
    for (RDxCurve3* user : point->GetCurveUses()) {
      AddGoingCurve(*user, going, points);
    }
  }
  // Begins with the geometry that the caller named, so it is deleted whatever the tests below say
  // about points, and also where it is neither a curve nor a point.
  RDxNodes nodes{&geometry};
  // Looks into nodes as it grows, so a curve or point reached by two routes is entered once.
  const auto listed = [&](const RDxNode* node) {
    return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
  };
  for (RDxCurve3* curve : going) {
    if (!listed(curve)) {
      nodes.push_back(curve);
    }
  }
  for (RDxPoint3* point : points) {
    // Work geometry is left in place even when the last curve on it goes.
    if (!point || listed(point) || point->IsWorkGeometry()) {
      continue;
    }
    // A point stays if some curve that depends on it is not going. Deleting one side of a triangle
    // takes neither corner, since another side stands on each; deleting a lone line takes both of
    // its ends.
    const std::vector<RDxCurve3*> uses = point->Dependents().Items<RDxCurve3>();
    const bool shared = std::any_of(uses.begin(), uses.end(), [&](RDxCurve3* curve) {
      return std::find(going.begin(), going.end(), curve) == going.end();
    });
    if (!shared) {
      nodes.push_back(point);
    }
  }
  return RDxFragment::DeleteNodes(nodes);
}

HRESULT KxSketch3dEntityEditor::SetConstruction(RDxGeometry3& geometry, bool construction) {
  return geometry.Transact(kEditName, [&] { geometry.SetConstruction(construction); });
}

HRESULT KxSketch3dEntityEditor::BreakTie(RDxGeometry3& geometry) {
  return geometry.Transact(kEditName, [&] {
    // Geometry without a generator skips this step, and its reference flag is cleared all the
    // same.
    if (RDxCurveGenerator3* generator = RDxSketchUtil3d::GetGenerator(geometry)) {
      generator->Release(geometry);
    }
    geometry.SetGeomFlag(RDxGeometry::kReferenceFlag, false);
    // The points of a copied line were taken with it, and are let go with it.
    if (const auto* curve = KxMetaCast<RDxCurve3>(&geometry)) {
      for (RDxPoint3* end : {curve->GetStartPoint(), curve->GetEndPoint()}) {
        // An end that is an ordinary sketch point was not copied with the line, so its flag is
        // left alone.
        if (KxIsA<RDxTiedPoint3>(end)) {
          end->SetGeomFlag(RDxGeometry::kReferenceFlag, false);
        }
      }
    }
  });
}

namespace {

bool IsWhole(double sweep) {
  // A sweep that falls short of a full turn by no more than the vector tolerance counts as whole.
  // Without that margin, rounding could turn a closed curve into an arc with two ends in one
  // place.
  return sweep >= kTwoPi - ZmGeContext::gTol.equalVector();
}

// Within a transaction: the copy of the shape that the tie reads, in the sketch; null for a shape
// that a sketch cannot take.
RDxGeometry3* MakeCopy(RDxSketch3d& sketch, RDxReferenceTie3& tie) {
  RDxFragment& fragment = *sketch.GetFragment();
  // The shape is a variant, and each branch below makes the entity for one of its kinds.
  const RDxTakenShape3 shape = tie.ReadShape();
  // The order matters: the entity that the caller gets comes first and its end points follow,
  // since front() is what is returned.
  std::vector<RDxGeometry3*> made;
  if (std::holds_alternative<ZmGePoint3d>(shape)) {
    auto* point = fragment.Create<RDxTiedPoint3>(tie, 0);
    point->SetPoint(std::get<ZmGePoint3d>(shape));
    made = {point};
  } else if (const auto* segment = std::get_if<ZmGeLineSeg3d>(&shape)) {
    // The numbers tell the points of one tie apart: 0 is placed at the start and 1 at the end. The
    // arc and ellipse branches keep to the same numbering.
    auto* start = fragment.Create<RDxTiedPoint3>(tie, 0);
    auto* end = fragment.Create<RDxTiedPoint3>(tie, 1);
    start->SetPoint(segment->startPoint());
    end->SetPoint(segment->endPoint());
    auto* line = fragment.Create<RDxSketchLine3>(start, end);
    // A plain sketch line is created from its points and not from the tie, unlike the tied circle,
    // arc, ellipse and spline, so its dependency is added by hand.
    line->AddDependency(&tie);
    made = {line, start, end};
  } else if (const auto* circle = std::get_if<ZmGeCircArc3d>(&shape)) {
    // A whole circle has no ends to copy, so it comes without points. The same split is made for
    // ellipses.
    if (IsWhole(circle->sweepAng())) {
      made = {fragment.Create<RDxTiedCircle3>(tie, *circle)};
    } else {
      auto* start = fragment.Create<RDxTiedPoint3>(tie, 0);
      auto* end = fragment.Create<RDxTiedPoint3>(tie, 1);
      start->SetPoint(circle->startPoint());
      end->SetPoint(circle->endPoint());
      made = {fragment.Create<RDxTiedArc3>(tie, *circle, *start, *end), start, end};
    }
  } else if (const auto* ellipse = std::get_if<ZmGeEllipArc3d>(&shape)) {
    if (IsWhole(ellipse->sweepAng())) {
      made = {fragment.Create<RDxTiedEllipse3>(tie, *ellipse)};
    } else {
      auto* start = fragment.Create<RDxTiedPoint3>(tie, 0);
      auto* end = fragment.Create<RDxTiedPoint3>(tie, 1);
      start->SetPoint(ellipse->startPoint());
      end->SetPoint(ellipse->endPoint());
      made = {fragment.Create<RDxTiedEllipse3>(tie, *ellipse, *start, *end), start, end};
    }
  } else if (const auto* spline = std::get_if<ZmGeNurbCurve3d>(&shape)) {
    made = {fragment.Create<RDxTiedSpline3>(tie, *spline)};
  }
  // End points get the sketch and the reference flag along with their curve. BreakTie clears the
  // flag from both again.
  for (RDxGeometry3* geometry : made) {
    geometry->SetSketch3d(&sketch);
    geometry->SetGeomFlag(RDxGeometry::kReferenceFlag, true);
  }
  // Nothing was made for a shape outside the kinds above. The caller turns the null into a failure
  // of the transaction.
  return made.empty() ? nullptr : made.front();
}

// The fragment that holds the source, which must still be there; null for none.
const RDxFragment* SourceFragment(const KxSketch3dInclusion& source) {
  // A sketched source goes before a modeled one, and object before entity. MakeTie chooses in the
  // same order, so a change here has to be made there as well.
  if (const RDxGeometry* sketched = source.object ? source.object : source.entity) {
    return sketched->IsDeleted() ? nullptr : sketched->GetFragment();
  }
  const RDxBody* body = source.modeled.Body();
  // Of modeled sources, an edge or a vertex of a body is accepted. Another kind of shape gives
  // null, which IncludeGeometryInContext refuses.
  return body && (MIxEDGE(source.modeled) || MIxVERTEX(source.modeled)) ? body->GetFragment()
                                                                        : nullptr;
}

// Within a transaction: the tie to the source, which follows it when it is of the same document.
// It lives as long as a copy stands on it.
RDxReferenceTie3* MakeTie(RDxFragment& fragment, const KxSketch3dInclusion& source,
                          RDxTieReach reach) {
  if (RDxGeometry* sketched = source.object ? source.object : source.entity) {
    return fragment.CreateHelper<RDxReferenceSketchGeomId3>(*sketched, reach);
  }
  if (const MIxVERTEX vertex(source.modeled); vertex) {
    return fragment.CreateHelper<RDxReferenceVertexId3>(vertex, reach);
  }
  // Takes the shape as an edge without asking, because SourceFragment has already ruled out what
  // is neither an edge nor a vertex.
  return fragment.CreateHelper<RDxReferenceEdgeId3>(MIxEDGE(source.modeled), reach);
}

}  // namespace

HRESULT KxSketch3dEntityEditor::IncludeGeometry(RDxSketch3d& sketch,
                                                const KxSketch3dInclusion& source,
                                                RDxGeometry3*& geometry) {
  // Two empty paths mean that the source is seen directly, so it has to be of the sketch's own
  // fragment.
  return IncludeGeometryInContext(sketch, source, {}, {}, geometry);
}

HRESULT KxSketch3dEntityEditor::IncludeGeometryInContext(RDxSketch3d& sketch,
                                                         const KxSketch3dInclusion& source,
                                                         const RDxOccurrencePath& sourcePath,
                                                         const RDxOccurrencePath& sketchPath,
                                                         RDxGeometry3*& geometry) {
  geometry = nullptr;
  RDxFragment* fragment = sketch.GetFragment();
  // Null where the source has been deleted or cannot be copied; both branches below refuse that.
  const RDxFragment* holder = SourceFragment(source);
  // Seen directly, or through the sketch's own occurrence, the source is of the sketch's part.
  // Through another occurrence, both paths lead from one assembly, and the source is of the part
  // that its occurrence places.
  const bool elsewhere = !sourcePath.IsEmpty() && !(sourcePath == sketchPath);
  if (elsewhere) {
    // The sketch needs a path of its own here, as the next check reads the first instance of both
    // paths. The source path is already known not to be empty.
    KX_REQUIRE(sourcePath.IsValid() && sketchPath.IsValid() && !sketchPath.IsEmpty(), E_INVALIDARG);
    KX_REQUIRE(RSe::DatabaseOf(sourcePath.GetInstances().front()) ==
                   RSe::DatabaseOf(sketchPath.GetInstances().front()),
               KxRefuseArgument(E_INVALIDARG, L"entity", KxArgumentFault::kOtherDocument,
                                L"seen in another assembly than the sketch"));
    // The paths are checked against what they are said to lead to: the sketch path must reach the
    // sketch's fragment, and the source path the fragment that holds the source.
    KX_REQUIRE(RDxOccurrenceUtil::GetComponent(sketchPath)->GetFragment() == fragment,
               E_INVALIDARG);
    KX_REQUIRE(holder && RDxOccurrenceUtil::GetComponent(sourcePath)->GetFragment() == holder,
               E_INVALIDARG);
  } else {
    // Turns away a source of another part and also a null holder, since the sketch's fragment is
    // not null.
    KX_REQUIRE(holder == fragment, E_INVALIDARG);
  }
  // Depends on the fragments and not on elsewhere. Two occurrences of one part have different
  // paths but one fragment, so a source seen through the other occurrence is still within the same
  // document.
  const RDxTieReach reach =
      holder == fragment ? RDxTieReach::kSameDocument : RDxTieReach::kOtherDocument;
  RDxGeometry3* made = nullptr;
  KX_TRY(sketch.Transact(L"Include Geometry", [&] {
    RDxReferenceTie3* tie = MakeTie(*fragment, source, reach);
    // Set before MakeCopy, which reads the shape through the tie, so that the reading can take
    // both paths into account.
    if (elsewhere) {
      tie->SetContext(sourcePath, sketchPath);
    }
    made = MakeCopy(sketch, *tie);
    // A failure returned from here fails the Transact call, so KX_TRY returns before geometry is
    // set.
    return made ? S_OK : E_FAIL;
  }));
  geometry = made;
  return S_OK;
}

HRESULT KxSketch3dEntityEditor::SetPointFlag(RDxPoint3& point, bool flag) {
  return point.Transact(kEditName, [&] { point.SetGeomFlag(RDxPoint3::kPointFlag, flag); });
}

HRESULT KxSketch3dEntityEditor::ToggleCurveFlag(RDxCurve3& curve) {
  return curve.Transact(kEditName, [&] {
    curve.SetGeomFlag(RDxCurve3::kCurveFlag, !curve.IsGeomFlagOn(RDxCurve3::kCurveFlag));
  });
}

HRESULT KxSketch3dEntityEditor::AddSpline(RDxSketch3d& sketch,
                                          const std::vector<KxSketch3dPointInput>& fitPoints,
                                          RDxFitMethod method, bool closed, RDxSpline3*& spline) {
  spline = nullptr;
  const bool polygon = method == RDxFitMethod::kControlPolygon;
  // Besides the three fitting methods, the control polygon is allowed, and then for an open spline
  // only. kFixed is refused here; AddFixedSpline makes those.
  KX_REQUIRE(IsFittingMethod(method) || (polygon && !closed), E_INVALIDARG);
  // front() must not be called on an empty list, and such a list gets as far as this line before
  // the next check refuses it.
  const std::wstring_view argument = fitPoints.empty() ? L"" : fitPoints.front().argument;
  KX_REQUIRE(fitPoints.size() >= 2,
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kOutOfRange,
                              L"two points or more"));
  // Holds the sketch points named so far, so that one named twice is found anywhere in the list.
  // Positions are compared with the one just before: places A, B, A pass if they are not the same
  // sketch point, while A, A, B are refused.
  std::vector<const RDxPoint3*> given;
  const ZmGePoint3d* previous = nullptr;
  for (const KxSketch3dPointInput& input : fitPoints) {
    KX_TRY(RequireUsable(sketch, input));
    // A spline passes through each point once, and goes on from one to the next.
    const bool once = !input.sketchPoint || std::ranges::count(given, input.sketchPoint) == 0;
    KX_REQUIRE(once && (!previous || !previous->isEqualTo(input.position)),
               KxRefuseArgument(E_INVALIDARG, input.argument, KxArgumentFault::kOutOfRange,
                                L"points apart from each other"));
    if (input.sketchPoint) {
      given.push_back(input.sketchPoint);
    }
    previous = &input.position;
  }
  RDxSpline3* made = nullptr;
  KX_TRY(sketch.Transact(L"Create 3D Spline", [&] {
    std::vector<RDxPoint3*> points;
    for (const KxSketch3dPointInput& input : fitPoints) {
      points.push_back(PlacePoint(sketch, input));
    }
    made = MakeSpline(sketch, points, method, closed);
    // The polygon can be laid once the spline exists. If that fails, the transaction fails with it
    // and no spline is handed out.
    return polygon ? RDxLayControlPolygon3(*made) : S_OK;
  }));
  spline = made;
  return S_OK;
}

HRESULT KxSketch3dEntityEditor::ConvertControlPointSpline(RDxSpline3& spline) {
  KX_REQUIRE(spline.IsControlPolygonSpline() && spline.GetSpline3(), E_FAIL);
  // A copy, because the shape is still sampled while the spline is being edited below.
  const ZmGeNurbCurve3d shape = *spline.GetSpline3();
  const RDxControlPolygon3 polygon = RDxGetControlPolygon3(spline).value_or(RDxControlPolygon3());
  KX_REQUIRE(polygon.points.size() >= 2, E_FAIL);
  // The sides go, and the inner control points that nothing else stands on.
  RDxNodes unused(polygon.lines.begin(), polygon.lines.end());
  // Runs from the second point to the last but one, as the first and last control points stay on
  // as the ends of the spline. Adding to index avoids a subtraction on an unsigned size.
  for (std::size_t index = 1; index + 1 < polygon.points.size(); ++index) {
    RDxPoint3* point = polygon.points[index];
    const bool alone = std::ranges::all_of(point->GetCurveUses(), [&](RDxCurve3* curve) {
      return curve == &spline || std::ranges::count(polygon.lines, curve) != 0;
    });
    // The last test keeps a point that the polygon names twice from being listed for deletion
    // twice.
    if (alone && !point->IsWorkGeometry() && std::ranges::count(unused, point) == 0) {
      unused.push_back(point);
    }
  }
  return spline.Transact(L"Convert to Spline", [&] {
    // Fit points at the start and at two thirds of each gentle piece of the shape, between the
    // points on which the spline starts and ends.
    RDxSketch3d& sketch = *spline.GetSketch3d();
    std::vector<RDxPoint3*> points{polygon.points.front()};
    for (const ZmGeInterval& piece : shape.gentlePieces()) {
      // A piece from 0 to 3 is sampled at 0, 1 and 2. Its end at 3 is left to the next piece, or
      // to the last control point that is added after the loops.
      for (const double share : {0.0, 1.0 / 3.0, 2.0 / 3.0}) {
        const ZmGePoint3d position = shape.pointAt(piece.lower + share * piece.width());
        // Skips a sample that falls on the point before it, as the very first one does when the
        // shape starts on the first control point.
        if (!position.isEqualTo(points.back()->GetPoint())) {
          points.push_back(PlacePoint(sketch, {nullptr, nullptr, position}));
        }
      }
    }
    // The last control point takes the place of a sample that already stands on the shape's end,
    // so the list does not name two points in one place there.
    if (points.back()->GetPoint().isEqualTo(shape.endPoint())) {
      points.pop_back();
    }
    points.push_back(polygon.points.back());
    // Cuts the fit points back to the first one. The loop then adds the others behind it, starting
    // at 1 because points[0] is the point that stayed.
    spline.TruncateAfter(0);
    for (std::size_t index = 1; index < points.size(); ++index) {
      spline.InsertFitPoint(index, *points[index]);
    }
    spline.SetFitMethod(RDxFitMethod::kChordLength);
    // Comes last, when the spline no longer stands on the inner control points.
    return RDxFragment::DeleteNodes(unused);
  });
}

HRESULT KxSketch3dEntityEditor::InsertSplineControlPoint(RDxSpline3& spline, double param) {
  KX_REQUIRE(spline.IsControlPolygonSpline() && spline.GetSpline3(), E_FAIL);
  // The knot goes into a copy, so the spline keeps its shape until the transaction and a refusal
  // leaves it untouched.
  ZmGeNurbCurve3d shape = *spline.GetSpline3();
  const ZmGeInterval interval = shape.getInterval();
  KX_REQUIRE(param > interval.lower && param <= interval.upper, E_INVALIDARG);
  shape.insertKnot(param);

  // The control points keep their order and move to the new poles; the new one comes in where
  // the first of them has to move, and never at either end.
  const std::vector<ZmGePoint3d>& poles = shape.getDefinitionData().poles;
  const std::vector<RDxPoint3*> points = spline.GetFitPoints();
  // One new knot must give exactly one pole more than there are control points. With another
  // count, points and poles would not pair up by index below.
  KX_REQUIRE(points.size() >= 2 && poles.size() == points.size() + 1, E_FAIL);
  // Counts the leading points that already stand on their new poles. With four points of which the
  // first two stay put, it stops at 2, and the new point goes in as the third.
  std::size_t added = 0;
  while (added < points.size() && points[added]->GetPoint().isEqualTo(poles[added])) {
    ++added;
  }
  // For four points the result is held between 1 and 3: 0 becomes 1 and 4 becomes 3, so the ends
  // stay the ends. At least two points, checked above, keep the lower bound from passing the
  // upper, as std::clamp requires.
  added = std::clamp<std::size_t>(added, 1, points.size() - 1);
  return spline.Transact(L"Insert Control Point", [&] {
    RDxPoint3* point = PlacePoint(*spline.GetSketch3d(), {nullptr, nullptr, poles[added]});
    spline.InsertFitPoint(added, *point);
    // Read again after the insertion, so that the list has as many entries as there are poles.
    const std::vector<RDxPoint3*> moved = spline.GetFitPoints();
    for (std::size_t index = 0; index < moved.size(); ++index) {
      if (!moved[index]->GetPoint().isEqualTo(poles[index])) {
        moved[index]->SetPoint(poles[index]);
      }
    }
    // The shape is set once the points stand on its poles, and the polygon is laid again because
    // the new point changes its sides.
    spline.SetControlShape(shape);
    return RDxLayControlPolygon3(spline);
  });
}

HRESULT KxSketch3dEntityEditor::AddEquationCurve(RDxSketch3d& sketch,
                                                 const RDxEquationDefinition3& definition,
                                                 const std::wstring& start, const std::wstring& end,
                                                 RDxRefSpline3*& curve) {
  curve = nullptr;
  RDxEquationSpline3* made = nullptr;
  KX_TRY(sketch.Transact(L"Create 3D Equation Curve", [&] {
    RDxFragment& fragment = *sketch.GetFragment();
    // The limits become model parameters, which RedefineEquationCurve later finds and sets to new
    // expressions.
    RDxReal* from = nullptr;
    RDxReal* to = nullptr;
    KX_TRY(RDxParamUtil::MakeModelParameter(fragment, start, RDxUnitKind::kUnitless, from));
    KX_TRY(RDxParamUtil::MakeModelParameter(fragment, end, RDxUnitKind::kUnitless, to));
    auto* equations = fragment.CreateHelper<RDxEquationCurve3>(definition, from, to);
    // The definition was already given on creation, but that returns just a pointer, while this
    // call can report a definition that it refuses.
    KX_TRY(equations->SetDefinition(definition));
    // The sampled shape is not used afterwards. Sampling is a trial: equations that give no curve
    // fail the transaction before a spline is made from them.
    ZmGeNurbCurve3d shape;
    KX_TRY(equations->Sample(shape));
    made = fragment.Create<RDxEquationSpline3>(*equations);
    made->SetSketch3d(&sketch);
    return S_OK;
  }));
  curve = made;
  return S_OK;
}

HRESULT KxSketch3dEntityEditor::RedefineEquationCurve(RDxRefSpline3& curve,
                                                      const RDxEquationDefinition3& definition,
                                                      const std::wstring& start,
                                                      const std::wstring& end) {
  const auto* spline = KxMetaCast<RDxEquationSpline3>(&curve);
  RDxEquationCurve3* equations = spline ? spline->GetEquationCurve() : nullptr;
  KX_REQUIRE(equations, E_FAIL);
  RDxReal* from = equations->GetStartParameter();
  RDxReal* to = equations->GetEndParameter();
  // Both parameters must be there already, as this edit changes their values and makes none.
  KX_REQUIRE(from && to, E_FAIL);
  return curve.Transact(L"Edit 3D Equation Curve", [&] {
    KX_TRY(RDxParamUtil::SetParameter(*from, start));
    KX_TRY(RDxParamUtil::SetParameter(*to, end));
    KX_TRY(equations->SetDefinition(definition));
    ZmGeNurbCurve3d shape;
    // The same trial as in AddEquationCurve: its result decides whether the whole edit, limits
    // included, succeeds.
    return equations->Sample(shape);
  });
}

HRESULT KxSketch3dEntityEditor::SetSplineFitMethod(RDxSpline3& spline, RDxFitMethod method) {
  // A spline without a fitted constraint gets E_INVALIDARG here. One that has the constraint but
  // is fixed or laid on a polygon gets E_FAIL from the next check.
  KX_REQUIRE(IsFittingMethod(method) && spline.GetFittedSplineConstraint(), E_INVALIDARG);
  KX_REQUIRE(IsLaidThroughFitPoints(spline), E_FAIL);
  return spline.Transact(kEditName, [&] { spline.SetFitMethod(method); });
}

HRESULT KxSketch3dEntityEditor::SetSplineTension(RDxSpline3& spline, LONG tension) {
  return spline.Transact(kEditName, [&] { spline.SetTension(tension); });
}

HRESULT KxSketch3dEntityEditor::InsertSplineFitPoint(RDxSpline3& spline,
                                                     const KxSketch3dPointInput& input,
                                                     LONG position, RDxPoint3*& point) {
  point = nullptr;
  RDxFittedSpline3dConstraint* fitted = spline.GetFittedSplineConstraint();
  RDxSketch3d* sketch = spline.GetSketch3d();
  KX_REQUIRE(fitted && sketch && IsLaidThroughFitPoints(spline), E_FAIL);
  KX_TRY(RequireUsable(*sketch, input));
  const std::vector<RDxPoint3*> points = fitted->GetFitPoints();
  // A position outside the list is brought to its nearer end. With four points, -1 gives 0, 2
  // stays 2, and 9 gives 4, which appends. The sign is tested first because a negative number cast
  // to size_t would become a huge one.
  const std::size_t index =
      position < 0 ? 0 : std::min(static_cast<std::size_t>(position), points.size());
  // The spline passes through each point once, and goes on from one to the next.
  const auto atNeighbour = [&](std::size_t at) {
    return at < points.size() && points[at]->GetPoint().isEqualTo(input.position);
  };
  // Compares the new place with the two points it would stand between: for index 2 these are
  // points 1 and 2. At index 0 there is none before, and the test keeps index - 1 from wrapping
  // round.
  const bool apart = !atNeighbour(index) && (index == 0 || !atNeighbour(index - 1));
  // A sketch point that is already a fit point of the spline is refused wherever it would go, not
  // just next to itself.
  KX_REQUIRE(apart && (!input.sketchPoint || fitted->GetFitPointIndex(*input.sketchPoint) < 0),
             KxRefuseArgument(E_INVALIDARG, input.argument, KxArgumentFault::kOutOfRange,
                              L"points apart from each other"));
  RDxPoint3* made = nullptr;
  KX_TRY(spline.Transact(kEditName, [&] {
    made = PlacePoint(*sketch, input);
    spline.InsertFitPoint(index, *made);
  }));
  point = made;
  return S_OK;
}

HRESULT KxSketch3dEntityEditor::DeleteSplineFitPoint(RDxSpline3& spline, RDxPoint3& point) {
  RDxFittedSpline3dConstraint* fitted = spline.GetFittedSplineConstraint();
  KX_REQUIRE(fitted && IsLaidThroughFitPoints(spline), E_FAIL);
  KX_REQUIRE(fitted->GetFitPointIndex(point) >= 0, E_INVALIDARG);
  // A spline needs two fit points, so one of exactly two cannot lose either.
  KX_REQUIRE(fitted->GetNumFitPoints() > 2, E_INVALIDARG);
  return spline.Transact(kEditName, [&]() -> HRESULT {
    RDxNodes gone;
    RDxHandle3* handle = spline.GetHandle(point);
    // The handle on the point cannot outlast it, so it leaves the spline first and is listed for
    // deletion with its tip.
    if (handle) {
      spline.RemoveHandle(*handle);
      gone = {handle, handle->GetTipPoint()};
    }
    // Has to come before the count of users, or the spline's own hold would keep the point alive.
    spline.RemoveFitPoint(point);
    // A point that only the spline held goes with it.
    const RDxNodes users = point.Dependents().Items<RDxNode>();
    // The handle still depends on the point until DeleteNodes runs, so it is left out of the
    // count. Another dependent, such as a line or a coincidence, keeps the point.
    const bool used = std::any_of(users.begin(), users.end(),
                                  [&](const RDxNode* user) { return user != handle; });
    if (!used && !point.IsWorkGeometry()) {
      gone.push_back(&point);
    }
    return RDxFragment::DeleteNodes(gone);
  });
}

HRESULT KxSketch3dEntityEditor::SplitSplineAtFitPoint(RDxSpline3& spline, RDxPoint3& point,
                                                      RDxSpline3*& rest) {
  rest = nullptr;
  RDxFittedSpline3dConstraint* fitted = spline.GetFittedSplineConstraint();
  RDxSketch3d* sketch = spline.GetSketch3d();
  KX_REQUIRE(fitted && sketch && IsLaidThroughFitPoints(spline), E_FAIL);
  const std::vector<RDxPoint3*> points = fitted->GetFitPoints();
  const LONG at = fitted->GetFitPointIndex(point);
  // at > 0 rules out the first point and also a negative index for a point that is not on the
  // spline. The last point is refused too, so both parts keep two points or more: with five
  // points, at may be 1, 2 or 3.
  KX_REQUIRE(!spline.IsClosed() && at > 0 && static_cast<std::size_t>(at) + 1 < points.size(),
             E_INVALIDARG);
  RDxSpline3* made = nullptr;
  KX_TRY(spline.Transact(L"Split 3D Spline", [&]() -> HRESULT {
    // The split point goes into both splines. Five points split at index 2 give 0, 1, 2 and 2, 3,
    // 4, so the two curves stay joined at a shared point.
    const std::vector<RDxPoint3*> tail(points.begin() + at, points.end());
    made = MakeSpline(*sketch, tail, spline.GetFitMethod(), false);
    made->SetTension(spline.GetTension());
    // The handles beyond the split go over to the new spline.
    RDxNodes gone;
    for (RDxHandle3* handle : spline.GetHandles()) {
      // A handle on the split point itself stays with the first spline, as its index equals at.
      if (fitted->GetFitPointIndex(*handle->GetTangentPoint()) <= at) {
        continue;
      }
      // The handle is made afresh on the new spline with the same tangent and weight, and the old
      // one is deleted together with its tip.
      RDxHandle3* moved = MakeHandle(*made, *handle->GetTangentPoint(), handle->GetTangentVector(),
                                     handle->GetWeight());
      moved->SetConstruction(handle->IsConstructionFlagUsed());
      spline.RemoveHandle(*handle);
      gone.push_back(handle);
      gone.push_back(handle->GetTipPoint());
    }
    // Must follow the loop, which looks up the index of handles' points beyond the split; after
    // the cut those would no longer be found.
    spline.TruncateAfter(static_cast<std::size_t>(at));
    return RDxFragment::DeleteNodes(gone);
  }));
  rest = made;
  return S_OK;
}

HRESULT KxSketch3dEntityEditor::SetSplineClosed(RDxSpline3& spline, bool closed) {
  KX_REQUIRE(IsLaidThroughFitPoints(spline), E_FAIL);
  return spline.Transact(kEditName, [&] { spline.SetClosed(closed); });
}

HRESULT KxSketch3dEntityEditor::AddHandle(RDxSpline3& spline, RDxPoint3& fitPoint,
                                          const ZmGeVector3d& tangent, double weight,
                                          RDxHandle3*& handle) {
  handle = nullptr;
  KX_REQUIRE(IsLaidThroughFitPoints(spline), E_FAIL);
  const std::vector<RDxPoint3*> points = spline.GetFitPoints();
  KX_REQUIRE(std::find(points.begin(), points.end(), &fitPoint) != points.end(), E_INVALIDARG);
  // A fit point carries one handle at most.
  KX_REQUIRE(!spline.GetHandle(fitPoint), E_INVALIDARG);
  // A weight of 0 is allowed, and MovePoint can produce it too, but the tangent must have a
  // direction.
  KX_REQUIRE(tangent.isDirection() && weight >= 0, E_INVALIDARG);
  RDxHandle3* made = nullptr;
  KX_TRY(spline.Transact(L"Create 3D Spline Handle",
                         [&] { made = MakeHandle(spline, fitPoint, tangent, weight); }));
  handle = made;
  return S_OK;
}

HRESULT KxSketch3dEntityEditor::ToggleHandle(RDxSpline3& spline, RDxPoint3& fitPoint) {
  const RDxFittedSpline3dConstraint* fitted = spline.GetFittedSplineConstraint();
  KX_REQUIRE(fitted && IsLaidThroughFitPoints(spline), E_FAIL);
  const LONG index = fitted->GetFitPointIndex(fitPoint);
  KX_REQUIRE(index >= 0, E_INVALIDARG);
  // With a handle present the toggle removes it and returns. The code after this block deals with
  // a fit point that has none.
  if (RDxHandle3* handle = spline.GetHandle(fitPoint)) {
    return spline.Transact(L"Delete 3D Spline Handle", [&] {
      spline.RemoveHandle(*handle);
      return RDxFragment::DeleteNodes({handle, handle->GetTipPoint()});
    });
  }
  // The new handle keeps the derivative that the spline has there, so the shape stays.
  const ZmGeNurbCurve3d* shape = spline.GetSpline3();
  KX_REQUIRE(shape, E_FAIL);
  // The index of a fit point is used as the index of a distinct knot, so the third fit point reads
  // the third parameter. This rests on the curve having its distinct knots in step with its fit
  // points; the next check stops a read past the end.
  const std::vector<double> params = shape->distinctKnots();
  KX_REQUIRE(static_cast<std::size_t>(index) < params.size(), E_FAIL);
  const ZmGeVector3d derivative = shape->derivativeAt(params[static_cast<std::size_t>(index)]);
  KX_REQUIRE(derivative.isDirection(), E_FAIL);
  RDxHandle3* handle = nullptr;
  // The derivative supplies both values: (6,0,8) becomes the direction and its length 10 the
  // weight. The pointer to the new handle stays local, as the caller gets just the result code.
  return AddHandle(spline, fitPoint, derivative, derivative.length(), handle);
}

HRESULT KxSketch3dEntityEditor::SetHandleTangentVector(RDxHandle3& handle,
                                                       const ZmGeVector3d& tangent) {
  KX_REQUIRE(tangent.isDirection(), E_INVALIDARG);
  // The direction changes and the weight stays; SetHandleWeight does the reverse. Both go through
  // Place, so that the tip follows.
  return handle.Transact(kEditName, [&] { handle.Place(tangent, handle.GetWeight()); });
}

HRESULT KxSketch3dEntityEditor::SetHandleWeight(RDxHandle3& handle, double weight) {
  KX_REQUIRE(weight >= 0, E_INVALIDARG);
  return handle.Transact(kEditName, [&] { handle.Place(handle.GetTangentVector(), weight); });
}

HRESULT KxSketch3dEntityEditor::PublishTangentScale(RDxSpline3& spline, bool atEnd, double value) {
  TangentScaleSite site;
  KX_TRY(FindTangentScale(spline, atEnd, site));
  const RDxReal* scale = site.Scale();
  // A scale that is already a published parameter is left alone: the call succeeds and value is
  // not used. A scale that is absent or internal is replaced by a model parameter.
  if (scale && !scale->IsInternalParameter()) {
    return S_OK;
  }
  return site.tangent->Transact(kEditName, [&] { return site.Publish(value); });
}

HRESULT KxSketch3dEntityEditor::ScaleSplineTangent(RDxSpline3& spline, bool atEnd, double factor) {
  TangentScaleSite site;
  KX_TRY(FindTangentScale(spline, atEnd, site));
  return site.tangent->Transact(kEditName, [&]() -> HRESULT {
    RDxReal* scale = site.Scale();
    // No scale counts as 1, so the factor itself becomes the scale. An existing scale of 1.5 with
    // a factor of 2 becomes 3.
    if (!scale) {
      return site.Publish(factor);
    }
    return RDxParamUtil::SetParameter(*scale, scale->GetValue() * factor);
  });
}

HRESULT KxSketch3dEntityEditor::AddFixedSpline(RDxSketch3d& sketch,
                                               const KxFixedSpline3dInput& input,
                                               RDxSpline3*& spline) {
  spline = nullptr;
  KX_TRY(RequireUsableEnds(sketch, input));
  const bool periodic = input.shape.isPeriodic();
  RDxSpline3* made = nullptr;
  KX_TRY(sketch.Transact(L"Create 3D Fixed Spline", [&] {
    // A periodic shape starts and ends in one place, so its spline stands on one point and
    // input.end is not placed. An open shape gets two points.
    std::vector<RDxPoint3*> ends{PlaceEnd(sketch, input.start, input.shape.startPoint())};
    if (!periodic) {
      ends.push_back(PlaceEnd(sketch, input.end, input.shape.endPoint()));
    }
    made = MakeSpline(sketch, ends, RDxFitMethod::kFixed, periodic);
    // The points alone do not define a fixed spline between its ends, so the shape is handed over
    // as well.
    made->SetFixedShape(input.shape);
  }));
  spline = made;
  return S_OK;
}

HRESULT KxSketch3dEntityEditor::ReplaceFixedSplineShape(RDxSpline3& spline,
                                                        const KxFixedSpline3dInput& input) {
  RDxSketch3d* sketch = spline.GetSketch3d();
  RDxFittedSpline3dConstraint* fitted = spline.GetFittedSplineConstraint();
  KX_REQUIRE(sketch && fitted && spline.IsFixed(), E_FAIL);
  KX_TRY(RequireUsableEnds(*sketch, input));
  // An open spline stands on two points and a closed one on one, and the loop below replaces
  // points one for one, so a new shape may not switch between the two.
  KX_REQUIRE(input.shape.isPeriodic() == spline.IsClosed(),
             KxRefuseArgument(E_INVALIDARG, input.argument, KxArgumentFault::kWrongKind,
                              spline.IsClosed() ? L"a closed curve" : L"an open curve"));
  return spline.Transact(kEditName, [&]() -> HRESULT {
    const std::vector<RDxPoint3*> ends = fitted->GetFitPoints();
    // Both arrays run in step with ends: 0 is the start and 1 the end. On a closed spline the loop
    // stops after the start.
    const KxSketch3dPointInput* named[] = {&input.start, &input.end};
    const ZmGePoint3d at[] = {input.shape.startPoint(), input.shape.endPoint()};
    RDxNodes gone;
    for (std::size_t index = 0; index < ends.size(); ++index) {
      const KxSketch3dPointInput& given = *named[index];
      // An input that names no point keeps the present one, which just moves to the new shape's
      // end.
      if (!given.sketchPoint && !given.tiedTo) {
        ends[index]->SetPoint(at[index]);
        continue;
      }
      RDxPoint3* point = PlaceEnd(*sketch, given, at[index]);
      // The caller named the point that is already there. PlaceEnd has moved it, so nothing has to
      // be swapped.
      if (point == ends[index]) {
        continue;
      }
      // The old point leaves before the new one comes in at the same index, so start and end keep
      // their order.
      spline.RemoveFitPoint(*ends[index]);
      spline.InsertFitPoint(index, *point);
      // Asked after the spline has let go of the point, so the curves found are others, and they
      // keep it.
      if (ends[index]->Dependents().Items<RDxCurve3>().empty()) {
        gone.push_back(ends[index]);
      }
    }
    spline.SetFixedShape(input.shape);
    return RDxFragment::DeleteNodes(gone);
  });
}

HRESULT KxSketch3dEntityEditor::ConvertFixedSplineToSpline(RDxSpline3& spline) {
  RDxSketch3d* sketch = spline.GetSketch3d();
  RDxFittedSpline3dConstraint* fitted = spline.GetFittedSplineConstraint();
  const ZmGeNurbCurve3d* shape = spline.GetSpline3();
  KX_REQUIRE(sketch && fitted && shape && spline.IsFixed(), E_FAIL);
  // Fit points where the pieces of the shape meet and halfway along each piece.
  const std::vector<double> knots = shape->distinctKnots();
  // Knots at 0, 2 and 4 give points at 1, 2 and 3. The start is left out by the index test and the
  // last knot is not reached by the loop, as the spline already has points at its ends.
  std::vector<ZmGePoint3d> inner;
  for (std::size_t index = 0; index + 1 < knots.size(); ++index) {
    if (index > 0) {
      inner.push_back(shape->pointAt(knots[index]));
    }
    inner.push_back(shape->pointAt((knots[index] + knots[index + 1]) / 2));
  }
  return spline.Transact(L"Convert 3D Fixed Spline", [&] {
    for (std::size_t index = 0; index < inner.size(); ++index) {
      // Offset by one, because fit point 0 is the start. The points were worked out before the
      // transaction, so changes to the spline here cannot disturb them.
      spline.InsertFitPoint(index + 1, *PlacePoint(*sketch, {nullptr, nullptr, inner[index]}));
    }
    // The fixed shape is given up before the fitting method is set, so the spline then runs
    // through the points inserted above.
    spline.SetFixedShape({});
    spline.SetFitMethod(RDxFitMethod::kChordLength);
  });
}

HRESULT KxSketch3dEntityEditor::AddBend(RDxSketch3d& sketch, RDxGeometry3& first,
                                        RDxGeometry3& second,
                                        const std::optional<RDxParameterInput>& radius,
                                        RDxCircle3*& arc) {
  arc = nullptr;
  auto* one = KxMetaCast<RDxSketchLine3>(&first);
  auto* two = KxMetaCast<RDxSketchLine3>(&second);
  constexpr std::wstring_view kLine = L"a line of a 3D sketch";
  KX_REQUIRE(one, KxRefuseArgument(E_INVALIDARG, L"entity1", KxArgumentFault::kWrongKind, kLine));
  KX_REQUIRE(two, KxRefuseArgument(E_INVALIDARG, L"entity2", KxArgumentFault::kWrongKind, kLine));
  KX_REQUIRE(one != two, KxFailBecause(E_INVALIDARG, L"entity2 is the line that entity1 is"));
  KX_REQUIRE(one->GetSketch3d() == &sketch,
             KxFailBecause(E_INVALIDARG, L"entity1 is of another sketch"));
  KX_REQUIRE(two->GetSketch3d() == &sketch,
             KxFailBecause(E_INVALIDARG, L"entity2 is of another sketch"));
  RDxPoint3* corner = nullptr;
  // The corner has to be one and the same point object in both lines. Two separate points in one
  // place do not make a corner here.
  for (RDxPoint3* end : {one->GetStartPoint(), one->GetEndPoint()}) {
    if (end && (end == two->GetStartPoint() || end == two->GetEndPoint())) {
      corner = end;
    }
  }
  KX_REQUIRE(corner, KxFailBecause(E_INVALIDARG, L"entity2 shares no end point with entity1"));
  // The far end is whichever end is not the corner. The bend is built from the two far ends and
  // the corner's position.
  RDxPoint3* firstFar = one->GetStartPoint() == corner ? one->GetEndPoint() : one->GetStartPoint();
  RDxPoint3* secondFar = two->GetStartPoint() == corner ? two->GetEndPoint() : two->GetStartPoint();
  KX_REQUIRE(firstFar && secondFar,
             KxFailBecause(E_INVALIDARG, L"entity1 and entity2 make no corner of two lines"));
  // Kept as a copy, since both lines leave the corner below and the point itself may be deleted.
  const ZmGePoint3d at = corner->GetPoint();
  const double shorter =
      std::min((firstFar->GetPoint() - at).length(), (secondFar->GetPoint() - at).length());
  RDxCircle3* made = nullptr;
  KX_TRY(sketch.Transact(L"Create 3D Bend", [&] {
    RDxFragment& fragment = *sketch.GetFragment();
    RDxReal* parameter = nullptr;
    if (radius) {
      KX_TRY(KxNameTheArgument(
          RDxParamUtil::MakeModelParameter(fragment, *radius, RDxUnitKind::kLength, parameter),
          L"value"));
      // Tested after the parameter is made, because the input may be an expression whose value is
      // not known before. Returning from here fails the transaction.
      KX_REQUIRE(
          parameter->GetValue() > 0,
          KxRefuseArgument(E_INVALIDARG, L"value", KxArgumentFault::kOutOfRange, L"above 0"));
    } else {
      // The radius whose arc leaves three quarters of the shorter line.
      const ZmGeVector3d along = (firstFar->GetPoint() - at).normalized();
      const ZmGeVector3d across = (secondFar->GetPoint() - at).normalized();
      // Rounding can push the dot product of two unit vectors slightly past 1 or -1, where acos
      // gives no number; the clamp prevents that.
      const double angle = std::acos(std::clamp(along.dot(across), -1.0, 1.0));
      // An arc of radius r meets the lines r / tan(angle / 2) from the corner. For lines of 8 and
      // 20 at a right angle, the radius is 8 / 4 * tan(45 degrees) = 2, so the arc starts 2 from
      // the corner and leaves 6 of the shorter line.
      KX_TRY(RDxParamUtil::MakeModelParameter(fragment, shorter / 4 * std::tan(angle / 2),
                                              RDxUnitKind::kLength, parameter));
    }
    ZmGePoint3d firstEnd;
    ZmGePoint3d secondEnd;
    ZmGePoint3d center;
    ZmGeVector3d normal;
    // Gives the places for the two bend points. It runs before the lines are touched, so a radius
    // it refuses ends the transaction with both still at the corner.
    KX_TRY(RDxBendConstraint::Round(firstFar->GetPoint(), secondFar->GetPoint(), at,
                                    parameter->GetValue(), firstEnd, secondEnd, center, normal));
    auto* bend = fragment.Create<RDxBendConstraint>(sketch, *firstFar, *secondFar, at, *parameter);
    // Number 0 is the bend point on the first line and 1 the one on the second, matching the order
    // of the far ends given to the constraint.
    auto* start = fragment.Create<RDxBendPoint3>(*bend, 0);
    auto* end = fragment.Create<RDxBendPoint3>(*bend, 1);
    start->SetPoint(firstEnd);
    end->SetPoint(secondEnd);
    // The casts give both entries one type, which a braced list in a range-for needs.
    for (RDxPoint3* point : {static_cast<RDxPoint3*>(start), static_cast<RDxPoint3*>(end)}) {
      point->SetSketch3d(&sketch);
    }
    // Each line trades the corner for its own bend point. This has to come before the test on the
    // corner below, which would otherwise still find the two lines on it.
    one->ReplacePoint(*corner, *start);
    two->ReplacePoint(*corner, *end);
    auto* rounding = fragment.Create<RDxBendArc3>(*bend, start, end);
    rounding->SetSketch3d(&sketch);
    // Done last, because the arc is created from the constraint and so cannot be known when the
    // constraint is made.
    bend->SetMembers(*one, *two, *rounding);
    made = rounding;
    // The corner goes with the trim, unless something else stands on it: a bend made before at
    // the line's other end keeps it as the far end that its own corner is rounded towards.
    if (corner->GetCurveUses().empty() && !corner->IsWorkGeometry() &&
        RDxFragment::GetImmediateKindOfSuccessors<RDxBendConstraint>(*corner).empty()) {
      KX_TRY(RDxFragment::DeleteNodes({corner}));
    }
    return S_OK;
  }));
  arc = made;
  return S_OK;
}
