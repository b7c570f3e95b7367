/*
 * Serves the members that a spline handle adds to those of a line: its spline, its tangent point,
 * its direction and its weight. Each call fetches the RDxHandle3 node again and fails if it is
 * gone. Reads come straight from the node, while writes go through the sketch service once the new
 * value is seen to differ from the stored one.
 */
#include "sketch3d/entities/handle.h"

#include <cmath>

#include "apikit/transient_values.h"
#include "core/transient.h"
#include "dsgmodel/sketch3d/spline3.h"
#include "idl/geometry.h"
#include "idl/sketch3d/points.h"
#include "modelquery/blend.h"
#include "sketch3d/core/sketch3d.h"
#include "sketch3dsvc/entity_operations.h"
#include "sketch3dsvc/sketch3d_service.h"

bool CKxSketchSplineHandle3D::Lists(const RDxGeometry3& geometry) {
  return KxIsA<RDxHandle3>(&geometry);
}

HRESULT CKxSketchSplineHandle3D::get_Spline(SketchSpline3D** result) {
  KX_CLEAR_OUT(result);
  RDxHandle3* handle = nullptr;
  KX_TRY(GetGeometryAs(handle));
  // The spline and the tangent point are wrapped by the sketch object, which looks for an existing
  // object before it creates one. A handle without a spline is an error, not an empty answer.
  RDxSpline3* spline = handle->GetOwnerSpline();
  KX_REQUIRE(spline, E_FAIL);
  return GetSketchObject().GetOrCreateEntityObject(spline, KX_IID_AND_OUT(result));
}

HRESULT CKxSketchSplineHandle3D::get_TangentPoint(SketchPoint3D** result) {
  KX_CLEAR_OUT(result);
  RDxHandle3* handle = nullptr;
  KX_TRY(GetGeometryAs(handle));
  RDxPoint3* point = handle->GetTangentPoint();
  KX_REQUIRE(point, E_FAIL);
  return GetSketchObject().GetOrCreateEntityObject(point, KX_IID_AND_OUT(result));
}

// The tangent stays in the sketch's own space, also through an occurrence.
HRESULT CKxSketchSplineHandle3D::get_TangentVector(UnitVector** result) {
  KX_CLEAR_OUT(result);
  RDxHandle3* handle = nullptr;
  KX_TRY(GetGeometryAs(handle));
  return KxMakeTransient(Factory(), handle->GetTangentVector(), result);
}

// The vector is taken in the sketch's own space, as the getter gives it, so a direction read
// through an occurrence can be written back without conversion. An equal direction returns early
// and leaves the model unedited.
HRESULT CKxSketchSplineHandle3D::put_TangentVector(Vector* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  RDxHandle3* handle = nullptr;
  KX_TRY(GetGeometryAs(handle));
  ZmGeVector3d tangent;
  KX_TRY(KxReadDirection(value, tangent, E_FAIL));
  if (tangent == handle->GetTangentVector()) {
    return S_OK;
  }
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetSketch3DService(service));
  return service->Entities().SetHandleTangentVector(*handle, tangent);
}

HRESULT CKxSketchSplineHandle3D::get_Weight(double* value) {
  KX_CLEAR_OUT(value);
  RDxHandle3* handle = nullptr;
  KX_TRY(GetGeometryAs(handle));
  *value = handle->GetWeight();
  return S_OK;
}

HRESULT CKxSketchSplineHandle3D::put_Weight(double value) {
  // Zero is accepted. A NaN is refused as well, since every ordered comparison with it is false.
  KX_REQUIRE(value >= 0, E_INVALIDARG);
  RDxHandle3* handle = nullptr;
  KX_TRY(GetGeometryAs(handle));
  // A change smaller than the modeller's absolute tolerance is dropped with success: with a stored
  // weight w and a tolerance r, writing w + r/2 leaves get_Weight returning w.
  if (std::abs(value - handle->GetWeight()) < mix::get_resabs()) {
    return S_OK;
  }
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetSketch3DService(service));
  return service->Entities().SetHandleWeight(*handle, value);
}
