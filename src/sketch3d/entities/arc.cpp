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

HRESULT CKxSketchArc3D::GetShape(ZmGeCircArc3d& shape) const {
  RDxSketchArc3* arc = nullptr;
  KX_TRY(GetGeometryAs(arc));
  shape = arc->GetCircle3();
  return S_OK;
}

HRESULT CKxSketchArc3D::get_Center(Point** result) {
  KX_CLEAR_OUT(result);
  ZmGeCircArc3d shape;
  KX_TRY(GetShape(shape));
  ZmGePoint3d center = shape.center();
  KX_TRY(ToContext(center));
  return KxMakeTransient(Factory(), center, result);
}

HRESULT CKxSketchArc3D::get_Geometry(Arc3d** result) {
  KX_CLEAR_OUT(result);
  ZmGeCircArc3d shape;
  KX_TRY(GetShape(shape));
  if (InContext()) {
    ZmGeMatrix3d transform;
    KX_TRY(GetContextTransform(transform));
    shape.transformBy(transform);
  }
  return KxMakeTransient(Factory(), shape, result);
}

// The client's arc is read as a copy, which alone is brought into the sketch's space.
HRESULT CKxSketchArc3D::put_Geometry(Arc3d* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  ZmGeCircArc3d shape;
  KX_TRY(KxReadTransient(value, shape, E_INVALIDARG));
  if (InContext()) {
    ZmGeMatrix3d transform;
    KX_TRY(GetContextTransform(transform));
    shape.transformBy(transform.inverse());
  }
  RDxSketchArc3* arc = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetGeometryAs(arc));
  KX_TRY(GetSketch3DService(service));
  return service->Entities().RedefineArc(*arc, shape);
}

HRESULT CKxSketchArc3D::get_Length(double* value) {
  KX_CLEAR_OUT(value);
  ZmGeCircArc3d shape;
  KX_TRY(GetShape(shape));
  *value = shape.length(shape.getInterval());
  return S_OK;
}

HRESULT CKxSketchArc3D::get_Radius(double* value) {
  KX_CLEAR_OUT(value);
  ZmGeCircArc3d shape;
  KX_TRY(GetShape(shape));
  *value = shape.radius();
  return S_OK;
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
