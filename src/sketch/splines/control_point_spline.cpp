/*
 * Exposes a control point spline through its control polygon and lets callers edit it. Queries
 * fetch the polygon anew on each call, so they follow earlier edits; changes start with BeginEdit,
 * which supplies the spline and the service that does the work.
 */
#include "sketch/splines/control_point_spline.h"

#include <utility>

#include "apikit/argument_refusal.h"
#include "idl/sketch/lines.h"
#include "idl/sketch/points.h"
#include "sketchsvc/spline_operations.h"

// Returns the view too, since callers need it to place polygon entities beside the spline. A
// spline without a polygon gives E_INVALIDARG.
HRESULT CKxSketchControlPointSpline::GetPolygon(RDxISpline2& view,
                                                RDxControlPolygon2& polygon) const {
  KX_TRY(GetView(view));
  std::optional<RDxControlPolygon2> found = RDxGetControlPolygon(*view.GetGeometry());
  KX_REQUIRE(found, E_INVALIDARG);
  polygon = std::move(*found);
  return S_OK;
}

// The member pointer selects points or lines, so both getters share one range check and lookup.
template <class Result, class Entity>
HRESULT CKxSketchControlPointSpline::GetPolygonEntity(
    const std::vector<Entity*> RDxControlPolygon2::*entities, LONG index, Result** result) const {
  KX_CLEAR_OUT(result);
  RDxISpline2 view;
  RDxControlPolygon2 polygon;
  KX_TRY(GetPolygon(view, polygon));
  const std::vector<Entity*>& kept = polygon.*entities;
  KX_TRY(KxRequirePosition(index, kept.size(), L"index"));
  // Positions count from 1: index 1 reads element 0, and the check above keeps the subtraction in
  // range.
  return GetSiblingObject(view.Beside(kept[index - 1]), KX_IID_AND_OUT(result));
}

HRESULT CKxSketchControlPointSpline::get_ControlPoint(LONG index, SketchPoint** result) {
  return GetPolygonEntity(&RDxControlPolygon2::points, index, result);
}

HRESULT CKxSketchControlPointSpline::get_ControlPolygonLine(LONG index, SketchLine** result) {
  return GetPolygonEntity(&RDxControlPolygon2::lines, index, result);
}

HRESULT CKxSketchControlPointSpline::get_ControlPointCount(LONG* value) {
  KX_CLEAR_OUT(value);
  RDxISpline2 view;
  RDxControlPolygon2 polygon;
  KX_TRY(GetPolygon(view, polygon));
  return KxGetValue(static_cast<LONG>(polygon.points.size()), value);
}

HRESULT CKxSketchControlPointSpline::ConvertToSketchSpline(SketchSpline** result) {
  KX_CLEAR_OUT(result);
  RDxSpline2* spline = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(BeginEdit(spline, service));
  KX_TRY(service->Splines().ConvertControlPointSpline(*spline));
  // The same spline node is looked up again after the conversion, now under the ordinary spline
  // interface.
  return GetSiblingObject(spline, KX_IID_AND_OUT(result));
}

HRESULT CKxSketchControlPointSpline::InsertControlPoint(double parameter) {
  RDxSpline2* spline = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(BeginEdit(spline, service));
  const ZmGeInterval interval = spline->GetNurb().getInterval();
  // The lower end is excluded and the upper end allowed: on an interval from 0 to 1, 0 is refused
  // and 1 accepted.
  KX_REQUIRE(parameter > interval.lower && parameter <= interval.upper, E_INVALIDARG);
  return service->Splines().InsertControlPoint(*spline, parameter);
}

HRESULT CKxSketchControlPointSpline::get_Closed(VARIANT_BOOL* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  RDxICurve2 curve;
  KX_TRY(GetView(curve));
  // Closed means that both ends are the same point entity; ends that only coincide do not count.
  return KxGetFlag(curve.GetStartPointSOG() == curve.GetEndPointSOG(), value);
}
