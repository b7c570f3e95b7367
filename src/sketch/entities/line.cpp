/*
 * Serves the geometry and one flag of a line or spline handle; both geometry getters fail with
 * E_UNEXPECTED unless the viewed line is bounded.
 */
#include "sketch/entities/line.h"

#include "sketchsvc/entity_operations.h"

HRESULT CKxSketchLineBase::get_Geometry(LineSegment2d** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(RequireEnds());
  return MakeGeometry(result);
}

HRESULT CKxSketchLineBase::get_Geometry3d(LineSegment** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(RequireEnds());
  return MakeGeometry3d(result);
}

HRESULT CKxSketchLineBase::get_LineFlag(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  return GetGeomFlag(RDxLine2::kLineFlag, value);
}

HRESULT CKxSketchLineBase::put_LineFlag(VARIANT_BOOL value) {
  RDxLine2* line = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(BeginEdit(line, service));
  const bool flag = value != VARIANT_FALSE;
  // A flag that already has the wanted value succeeds here, so the service is not called for a
  // change that alters nothing.
  if (line->IsGeomFlagOn(RDxLine2::kLineFlag) == flag) {
    return S_OK;
  }
  return service->Entities().SetLineFlag(*line, flag);
}

HRESULT CKxSketchLineBase::RequireEnds() const {
  RDxILine2 line;
  KX_TRY(GetView(line));
  return line.IsBounded() ? S_OK : E_UNEXPECTED;
}
