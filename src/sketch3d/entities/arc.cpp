#include "sketch3d/entities/arc.h"

#include "apikit/transient_values.h"
#include "core/transient.h"
#include "dsgmodel/sketch3d/arc3.h"
#include "geomlib/angle.h"
#include "idl/geometry.h"
#include "sketch3dsvc/entity_operations.h"
#include "sketch3dsvc/sketch3d_service.h"

bool CKxSketchArc3D::Lists(const RDxGeometry3& geometry) {
  const auto* arc = KxMetaCast<RDxSketchArc3>(&geometry);
  return arc && arc->IsOpen();
}

HRESULT CKxSketchArc3D::put_Geometry(Arc3d* value) {
  ZmGeCircArc3d shape;
  RDxSketchArc3* arc = nullptr;
  KX_TRY(ReadGeometryIn(value, shape, arc));
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetSketch3DService(service));
  return service->Entities().RedefineArc(*arc, shape);
}

HRESULT CKxSketchArc3D::get_StartAngle(double* value) {
  KX_CLEAR_OUT(value);
  ZmGeCircArc3d shape;
  KX_TRY(GetShape(shape));
  *value = ZmGeNormalizeAngle(shape.startAng());
  return S_OK;
}

HRESULT CKxSketchArc3D::get_SweepAngle(double* value) {
  KX_CLEAR_OUT(value);
  ZmGeCircArc3d shape;
  KX_TRY(GetShape(shape));
  *value = shape.sweepAng();
  return S_OK;
}
