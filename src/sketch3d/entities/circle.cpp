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

HRESULT CKxSketchCircle3D::put_Geometry(Circle3d* value) {
  ZmGeCircArc3d shape;
  RDxSketchCircle3* circle = nullptr;
  KX_TRY(ReadGeometryIn(value, shape, circle));
  IKxSketch3dService* service = nullptr;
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
