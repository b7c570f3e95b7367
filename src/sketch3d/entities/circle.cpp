#include "sketch3d/entities/circle.h"

#include <numbers>

#include "apikit/transient_values.h"
#include "core/transient.h"
#include "dsgmodel/sketch3d/circle3.h"
#include "idl/geometry.h"
#include "sketch3dsvc/entity_operations.h"
#include "sketch3dsvc/sketch3d_service.h"

bool CKxSketchCircle3D::Lists(const RDxGeometry3& geometry) {
  const auto* circle = KxMetaCast<RDxSketchCircle3>(&geometry);
  return circle && !circle->IsOpen();
}

HRESULT CKxSketchCircle3D::GetShape(ZmGeCircArc3d& shape) const {
  RDxSketchCircle3* circle = nullptr;
  KX_TRY(GetGeometryAs(circle));
  shape = circle->GetCircle3();
  return S_OK;
}

HRESULT CKxSketchCircle3D::get_Center(Point** result) {
  KX_CLEAR_OUT(result);
  ZmGeCircArc3d shape;
  KX_TRY(GetShape(shape));
  ZmGePoint3d center = shape.center();
  KX_TRY(ToContext(center));
  return KxMakeTransient(Factory(), center, result);
}

HRESULT CKxSketchCircle3D::get_Geometry(Circle3d** result) {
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

// The client's circle is read as a copy, which alone is brought into the sketch's space.
HRESULT CKxSketchCircle3D::put_Geometry(Circle3d* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  ZmGeCircArc3d shape;
  KX_TRY(KxReadTransient(value, shape, E_INVALIDARG));
  if (InContext()) {
    ZmGeMatrix3d transform;
    KX_TRY(GetContextTransform(transform));
    shape.transformBy(transform.inverse());
  }
  RDxSketchCircle3* circle = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetGeometryAs(circle));
  KX_TRY(GetSketch3DService(service));
  return service->Entities().SetCircle(*circle, shape);
}

HRESULT CKxSketchCircle3D::get_Area(double* value) {
  KX_CLEAR_OUT(value);
  ZmGeCircArc3d shape;
  KX_TRY(GetShape(shape));
  *value = std::numbers::pi * shape.radius() * shape.radius();
  return S_OK;
}

HRESULT CKxSketchCircle3D::get_Length(double* value) {
  KX_CLEAR_OUT(value);
  ZmGeCircArc3d shape;
  KX_TRY(GetShape(shape));
  *value = shape.length(shape.getInterval());
  return S_OK;
}

HRESULT CKxSketchCircle3D::get_Radius(double* value) {
  KX_CLEAR_OUT(value);
  ZmGeCircArc3d shape;
  KX_TRY(GetShape(shape));
  *value = shape.radius();
  return S_OK;
}
