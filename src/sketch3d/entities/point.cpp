/*
 * Serves a sketch point's position, its moves, its connection to other points and its flag. Three
 * ways of changing the position, put_Geometry, MoveBy and MoveTo, meet in Move, which drops a move
 * to the present place and otherwise calls the service. ConnectTo takes its own path, because it
 * ties the point to another one instead of giving it coordinates.
 */
#include "sketch3d/entities/point.h"

#include "apikit/call_boundary.h"
#include "apikit/transient_values.h"
#include "core/transient.h"
#include "idl/geometry.h"
#include "sketch3d/entities/point_input.h"
#include "sketch3dsvc/sketch3d_service.h"

bool CKxSketchPoint3D::Lists(const RDxGeometry3& geometry) {
  return KxIsA<RDxPoint3>(&geometry);
}

HRESULT CKxSketchPoint3D::ConnectTo(IUnknown* target) {
  KX_REQUIRE(target, E_INVALIDARG);
  RDxPoint3* point = nullptr;
  KX_TRY(GetGeometryAs(point));
  // A point whose place is already determined is refused before the target is even read, so this
  // explanation comes first whatever the target is.
  KX_REQUIRE(!point->GetSketch3d()->IsGeometryDetermined(*point),
             KxFailBecause(E_FAIL,
                           L"the point follows what it is brought from or made by, "
                           L"and cannot be connected"));
  KxSketch3dPointInput input;
  // Only points of the model are accepted as targets, unlike the ends of a new line, which may
  // also be transient points. The self check has to follow, since `input.sketchPoint` is filled by
  // this read.
  KX_TRY(KxReadSketch3dPoint(target, KxSketch3dPointKinds::kModelPoints, input, L"target"));
  KX_REQUIRE(input.sketchPoint != point, KxFailBecause(E_FAIL, L"target is the point itself"));
  RDxSketch3d* sketch = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetSketch3DService(service));
  KX_TRY(GetSketchObject().GetSketch(sketch));
  return service->Entities().ConnectPoint(*sketch, *point, input);
}

HRESULT CKxSketchPoint3D::get_Geometry(Point** result) {
  KX_CLEAR_OUT(result);
  RDxPoint3* point = nullptr;
  KX_TRY(GetGeometryAs(point));
  KX_TRY(RefuseOldShape(*point));
  ZmGePoint3d position = point->GetPoint();
  KX_TRY(ToContext(position));
  return KxMakeTransient(Factory(), position, result);
}

// The client's point is read as a copy, so that its own value stays as it was.
HRESULT CKxSketchPoint3D::put_Geometry(Point* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  ZmGePoint3d position;
  KX_TRY(KxReadTransient(value, position, E_INVALIDARG));
  // Undoes the transform that get_Geometry applies. In an occurrence shifted by 10 along x, a
  // point at (1, 0, 0) reads as (11, 0, 0), and writing (11, 0, 0) back arrives at Move as (1, 0,
  // 0), which is no change.
  KX_TRY(FromContext(position));
  return Move(position);
}

HRESULT CKxSketchPoint3D::get_AttachedCurves(SketchEntities3DEnumerator** result) {
  return get_AttachedEntities(result);
}

HRESULT CKxSketchPoint3D::MoveBy(Vector* offset) {
  KX_REQUIRE(offset, E_INVALIDARG);
  ZmGeVector3d vector;
  KX_TRY(KxReadTransient(offset, vector, E_INVALIDARG));
  // The point is fetched before the zero test, so a point that no longer exists gives an error
  // even for an offset of no length.
  RDxPoint3* point = nullptr;
  KX_TRY(GetGeometryAs(point));
  if (vector.isZeroLength()) {
    return S_OK;
  }
  return Move(point->GetPoint() + vector);
}

HRESULT CKxSketchPoint3D::MoveTo(Point* position) {
  KX_REQUIRE(position, E_INVALIDARG);
  ZmGePoint3d target;
  KX_TRY(KxReadTransient(position, target, E_INVALIDARG));
  return Move(target);
}

HRESULT CKxSketchPoint3D::Move(const ZmGePoint3d& position) {
  RDxPoint3* point = nullptr;
  KX_TRY(GetGeometryAs(point));
  // An equal position ends here with success, which spares the model an edit that would change
  // nothing.
  if (point->GetPoint() == position) {
    return S_OK;
  }
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetSketch3DService(service));
  return service->Entities().MovePoint(*point, position);
}

HRESULT CKxSketchPoint3D::get_PointFlag(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxPoint3* point = nullptr;
  KX_TRY(GetGeometryAs(point));
  *value = point->IsGeomFlagOn(RDxPoint3::kPointFlag) ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxSketchPoint3D::put_PointFlag(VARIANT_BOOL value) {
  RDxPoint3* point = nullptr;
  KX_TRY(GetGeometryAs(point));
  // Reduced to a bool first, so that any nonzero value means set and the comparison with the
  // stored flag holds for 1 as well as for VARIANT_TRUE.
  const bool flag = value != VARIANT_FALSE;
  if (point->IsGeomFlagOn(RDxPoint3::kPointFlag) == flag) {
    return S_OK;
  }
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetSketch3DService(service));
  return service->Entities().SetPointFlag(*point, flag);
}
