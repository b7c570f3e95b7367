/*
 * Creates splines from points and edits their fit points, closure, fit method, tension and
 * handles. An edit of an existing spline goes through EditFitSpline, which turns away splines that
 * have no fit points or are driven, then runs the edit's lambda inside one transaction. AddSpline
 * opens its transaction on the sketch instead, as there is no spline yet. Edits that start from a
 * handle reach their spline through the handle's owner.
 */
#include <algorithm>
#include <cstddef>
#include <utility>

#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "dsgmodel/sketch/control_polygon2.h"
#include "sketchsvc/point_drag.h"
#include "sketchsvc/use_point.h"
#include "spline_editor.h"

namespace {

constexpr std::size_t kFewestPointsToClose = 3;

// The length of a new handle, as a share of the average stretch between fit points.
constexpr double kHandleShare = 1.0 / 3;

// Touching the spline makes an edit fail that would otherwise leave it sick.
template <class Edit>
HRESULT EditFitSpline(RDxSpline2& spline, Edit edit) {
  // Both checks come before Transact, so a refused edit opens no transaction and does not touch
  // the spline.
  KX_REQUIRE(spline.GetNumFitPoints() > 0,
             KxFailBecause(E_FAIL, L"the spline has no fit points to edit"));
  KX_REQUIRE(!spline.IsDriven(), KxFailBecause(E_FAIL,
                                               L"the spline is projected or derived, and "
                                               L"what it comes from gives its shape"));
  return spline.Transact(L"Edit Sketch Spline", [&] {
    spline.Touch();
    return edit();
  });
}

// Takes direction and weight from the curve as it already runs through the fit point: the tip lies
// along the derivative there, and the length of the derivative becomes the weight.
HRESULT AddNeutralHandle(RDxSpline2& spline, RDxPoint2& fitPoint) {
  const ZmGeNurbCurve2d& shape = spline.GetNurb();
  KX_REQUIRE(shape.isValid(), E_FAIL);
  const RDxPoints2& points = spline.GetRawPointUses();
  const std::size_t index = std::ranges::find(points, &fitPoint) - points.begin();
  // The fit point at an index is taken to lie at the distinct knot of the same index. For a point
  // that is not on this spline the search gives points.size(), which the check below refuses
  // before the index is used.
  const std::vector<double> knots = shape.distinctKnots();
  KX_REQUIRE(index < points.size() && index < knots.size(), E_INVALIDARG);

  const ZmGeVector2d derivative = shape.derivativeAt(knots[index]);
  // Knots bound one stretch fewer than their number. With 4 knots and a curve 9 long, the average
  // stretch is 3 and the handle is 1 long.
  const double length = kHandleShare * shape.length() / static_cast<double>(knots.size() - 1);
  const ZmGePoint2d tip = fitPoint.GetPosition() + derivative.normalized() * length;
  spline.AddHandle(fitPoint, tip)->SetWeight(derivative.length());
  return S_OK;
}

}  // namespace

HRESULT KxSketchSplineEditor::AddSpline(RDxPlanarSketch& sketch,
                                        const std::vector<KxPoint2dInput>& fitPoints,
                                        FitMethod method, bool construction, RDxSpline2*& spline) {
  return sketch.Transact(L"Sketch Spline", [&] {
    RDxPoints2 points;
    for (const KxPoint2dInput& fitPoint : fitPoints) {
      points.push_back(KxUsePoint(sketch, fitPoint));
    }
    spline = sketch.Add<RDxSpline2>(std::move(points), method);
    spline->SetConstruction(construction);
    return method == FitMethod::kControlPolygon ? RDxLayControlPolygon(*spline) : S_OK;
  });
}

HRESULT KxSketchSplineEditor::InsertFitPoint(RDxSpline2& spline, const KxPoint2dInput& input,
                                             LONG position, RDxPoint2*& point) {
  return EditFitSpline(spline, [&] {
    point = KxUsePoint(*spline.GetPlanarSketch(), input);
    RDxPoints2 points = spline.GetRawPointUses();
    // An outlying position is clamped and not refused: with 4 points, -2 puts the new point first
    // and 9 puts it last.
    const LONG before = std::clamp<LONG>(position, 0, static_cast<LONG>(points.size()));
    points.insert(points.begin() + before, point);
    spline.SetPointUses(std::move(points));
  });
}

HRESULT KxSketchSplineEditor::TogglePeriodic(RDxSpline2& spline) {
  // The limit holds for closing only. Opening a periodic spline needs just the one fit point that
  // EditFitSpline asks for.
  KX_REQUIRE(spline.IsPeriodic() || spline.GetNumFitPoints() >= kFewestPointsToClose,
             KxFailBecause(E_FAIL, L"a spline of fewer than three fit points cannot be closed"));
  return EditFitSpline(spline, [&] { spline.SetPeriodic(!spline.IsPeriodic()); });
}

HRESULT KxSketchSplineEditor::SetFitMethod(RDxSpline2& spline, FitMethod method) {
  return EditFitSpline(spline, [&] { spline.SetFitMethod(method); });
}

HRESULT KxSketchSplineEditor::SetTension(RDxSpline2& spline, LONG tension) {
  return EditFitSpline(spline, [&] { spline.SetTension(tension); });
}

HRESULT KxSketchSplineEditor::ToggleHandle(RDxSpline2& spline, RDxPoint2& fitPoint) {
  return EditFitSpline(spline, [&] {
    RDxHandle2* handle = spline.GetHandleAt(fitPoint);
    return handle ? handle->Delete() : AddNeutralHandle(spline, fitPoint);
  });
}

HRESULT KxSketchSplineEditor::SetHandleTangent(RDxHandle2& handle, const ZmGeVector2d& tangent) {
  KX_REQUIRE(tangent.isDirection(), E_INVALIDARG);
  return EditFitSpline(*handle.GetOwnerSpline(), [&] {
    RDxPoint2& tip = *handle.GetTangentPoint();
    const ZmGePoint2d& root = handle.GetStartPoint()->GetPosition();
    RDxPointDrag drag;
    // Only the direction of the tangent counts, as the tip keeps its distance from the root. With
    // the root at (0, 0), the tip at (3, 4) and the tangent (0, 2), the tip is sent to (0, 5).
    drag.Send(tip, root + tangent.normalized() * root.distanceTo(tip.GetPosition()));
    return drag.Finish();
  });
}

HRESULT KxSketchSplineEditor::SetHandleWeight(RDxHandle2& handle, double weight) {
  return EditFitSpline(*handle.GetOwnerSpline(), [&] { handle.SetWeight(weight); });
}
