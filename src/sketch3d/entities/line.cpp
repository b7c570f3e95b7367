/*
 * Gives a sketch line its segment and its length, both worked out from the positions of its two
 * end points. GetEnds is the common way in for the reads and checks that the shape is current,
 * while a write sends two new positions to the sketch service.
 */
#include "sketch3d/entities/line.h"

#include "apikit/transient_values.h"
#include "core/transient.h"
#include "dsgmodel/sketch3d/spline3.h"
#include "geomlib/line_seg.h"
#include "idl/geometry.h"
#include "sketch3dsvc/entity_operations.h"
#include "sketch3dsvc/sketch3d_service.h"

// A spline's handle is a line too, but it is not one of the sketch's lines.
bool CKxSketchLine3D::Lists(const RDxGeometry3& geometry) {
  const auto* line = KxMetaCast<RDxLine3>(&geometry);
  return line && !KxIsA<RDxHandle3>(line) && line->GetStartPoint() && line->GetEndPoint();
}

// All results are valid only on success, since `line` is set before the later checks. Both end
// points must exist, or the call gives E_FAIL.
HRESULT CKxSketchLine3DBase::GetEnds(RDxLine3*& line, ZmGePoint3d& start, ZmGePoint3d& end) const {
  KX_TRY(GetGeometryAs(line));
  KX_TRY(RefuseOldShape(*line));
  const RDxPoint3* first = line->GetStartPoint();
  const RDxPoint3* second = line->GetEndPoint();
  KX_REQUIRE(first && second, E_FAIL);
  start = first->GetPoint();
  end = second->GetPoint();
  return S_OK;
}

HRESULT CKxSketchLine3DBase::get_Geometry(LineSegment** result) {
  KX_CLEAR_OUT(result);
  RDxLine3* line = nullptr;
  ZmGePoint3d start;
  ZmGePoint3d end;
  KX_TRY(GetEnds(line, start, end));
  KX_TRY(ToContext(start));
  KX_TRY(ToContext(end));
  return KxMakeTransient(Factory(), ZmGeLineSeg3d(start, end), result);
}

// Works in the reverse direction of get_Geometry: the ends go from the occurrence's space into the
// sketch's. They are local copies, so the client's segment keeps its values, and nothing is edited
// until every check has passed.
HRESULT CKxSketchLine3DBase::put_Geometry(LineSegment* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  ZmGeLineSeg3d segment;
  KX_TRY(KxReadTransient(value, segment, E_FAIL));
  ZmGePoint3d start = segment.startPoint();
  ZmGePoint3d end = segment.endPoint();
  KX_TRY(FromContext(start));
  KX_TRY(FromContext(end));
  RDxLine3* line = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetGeometryAs(line));
  KX_REQUIRE(line->GetStartPoint() && line->GetEndPoint(), E_FAIL);
  KX_TRY(GetSketch3DService(service));
  return service->Entities().RedefineLine(*line, start, end);
}

// Measured between the end points in the sketch's own space, with no transform: ends at (0, 0, 0)
// and (3, 4, 0) give 5.
HRESULT CKxSketchLine3DBase::get_Length(double* value) {
  KX_CLEAR_OUT(value);
  RDxLine3* line = nullptr;
  ZmGePoint3d start;
  ZmGePoint3d end;
  KX_TRY(GetEnds(line, start, end));
  *value = start.distanceTo(end);
  return S_OK;
}
