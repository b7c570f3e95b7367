/*
 * Serves one control polygon spline to clients and passes their edits on to the sketch service.
 * The getters find the node through GetSpline and read its polygon through GetPolygon on each
 * call, so they keep no copy that an edit could make stale. ConvertToSpline and ApplyAtParameter
 * need only the node and leave the change itself to the service's entity operations.
 */
#include "sketch3d/entities/control_point_spline.h"

#include <optional>

#include "apikit/argument_refusal.h"
#include "dsgmodel/sketch3d/control_polygon3.h"
#include "dsgmodel/sketch3d/spline3.h"
#include "idl/sketch3d/points.h"
#include "sketch3d/core/sketch3d.h"
#include "sketch3dsvc/entity_operations.h"
#include "sketch3dsvc/sketch3d_service.h"

// The classifier gives one kind per geometry, and the fixed spline class asks it for another kind,
// so a spline is not listed by both classes.
bool CKxSketchControlPointSpline3D::Lists(const RDxGeometry3& geometry) {
  return KxClassifySpline3D(geometry) == KxSpline3dKind::kControlPointSpline;
}

HRESULT CKxSketchControlPointSpline3D::GetSpline(RDxSpline3*& spline) const {
  return GetGeometryAs(spline);
}

HRESULT CKxSketchControlPointSpline3D::GetPolygon(RDxControlPolygon3& polygon) const {
  RDxSpline3* spline = nullptr;
  KX_TRY(GetSpline(spline));
  const std::optional<RDxControlPolygon3> found = RDxGetControlPolygon3(*spline);
  KX_REQUIRE(found, E_INVALIDARG);
  polygon = *found;
  return S_OK;
}

template <class Result, class Member>
HRESULT CKxSketchControlPointSpline3D::GetPolygonMember(const Member& members, LONG index,
                                                        Result** result) {
  // Clients count from 1, so index 1 reads members[0] and index 4 reads members[3]. The check has
  // to come first: an index of 0, less one as a size_t, would wrap to the largest value and read
  // far outside the list.
  KX_TRY(KxRequirePosition(index, members.size(), L"index"));
  return GetSketchObject().GetOrCreateEntityObject(members[static_cast<std::size_t>(index) - 1],
                                                   KX_IID_AND_OUT(result));
}

HRESULT CKxSketchControlPointSpline3D::get_ControlPoint(LONG index, SketchPoint3D** result) {
  KX_CLEAR_OUT(result);
  RDxControlPolygon3 polygon;
  KX_TRY(GetPolygon(polygon));
  return GetPolygonMember(polygon.points, index, result);
}

HRESULT CKxSketchControlPointSpline3D::get_ControlPointCount(LONG* value) {
  KX_CLEAR_OUT(value);
  RDxControlPolygon3 polygon;
  KX_TRY(GetPolygon(polygon));
  *value = static_cast<LONG>(polygon.points.size());
  return S_OK;
}

HRESULT CKxSketchControlPointSpline3D::get_ControlLine(LONG index, SketchLine3D** result) {
  KX_CLEAR_OUT(result);
  RDxControlPolygon3 polygon;
  KX_TRY(GetPolygon(polygon));
  return GetPolygonMember(polygon.lines, index, result);
}

// The same curve is then one of the sketch's splines, which hands it out.
HRESULT CKxSketchControlPointSpline3D::ConvertToSpline(SketchSpline3D** result) {
  KX_CLEAR_OUT(result);
  RDxSpline3* spline = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetSpline(spline));
  KX_TRY(GetSketch3DService(service));
  KX_TRY(service->Entities().ConvertControlPointSpline(*spline));
  // Wraps the node pointer fetched before the conversion, which relies on the service changing
  // that node in place.
  return GetSketchObject().GetOrCreateEntityObject(spline, KX_IID_AND_OUT(result));
}

// The start of the range is refused, its end is taken.
HRESULT CKxSketchControlPointSpline3D::ApplyAtParameter(double parameter) {
  RDxSpline3* spline = nullptr;
  KX_TRY(GetSpline(spline));
  ZmGeNurbCurve3d shape;
  KX_TRY(KxGetSplineShape3D(*spline, shape));
  const ZmGeInterval range = shape.getInterval();
  // On a range from 0 to 2, the parameters 0 and 2.5 are refused while 0.5 and 2 go on to the
  // service. NaN fails both comparisons, so it is refused too.
  KX_REQUIRE(parameter > range.lower && parameter <= range.upper, E_INVALIDARG);
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetSketch3DService(service));
  return service->Entities().InsertSplineControlPoint(*spline, parameter);
}
