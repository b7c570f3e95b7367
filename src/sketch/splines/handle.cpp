/*
 * Reads and changes the tangent and weight of a spline handle. Getters go through a view or the
 * stored geometry, while setters check the client's value first, then begin an edit, and leave the
 * sketch alone when the value is already there; the spline service makes the change.
 */
#include "sketch/splines/handle.h"

#include <cmath>
#include "sketch/base/entity_input.h"

#include "idl/sketch/points.h"
#include "sketch/entities/handle_view.h"
#include "sketchsvc/spline_operations.h"

namespace {

// Weights that differ by less are the same to the modeller.
constexpr double kWeightResolution = 1e-6;

}  // namespace

HRESULT CKxSketchSplineHandle::get_Spline(SketchSpline** result) {
  return GetRelative<CKxRDxIHandle2>(&CKxRDxIHandle2::GetOwnerSplineSOG, result);
}

HRESULT CKxSketchSplineHandle::get_TangentSketchPoint(SketchPoint** result) {
  return GetRelative<CKxRDxIHandle2>(&CKxRDxIHandle2::GetEndPointSOG, result);
}

HRESULT CKxSketchSplineHandle::get_TangentVector(UnitVector2d** result) {
  KX_CLEAR_OUT(result);
  CKxRDxIHandle2 handle;
  KX_TRY(GetView(handle));
  // The direction comes from the view, while put_TangentVector compares with the vector of the
  // node itself.
  return KxMakeTransient(Factory(), handle.GetTangentVector(), result);
}

HRESULT CKxSketchSplineHandle::put_TangentVector(Vector2d* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  KX_REQUIRE(!HasSketchOccPath(), E_UNEXPECTED);
  ZmGeVector2d tangent;
  KX_TRY(KxReadDirection(value, tangent));

  RDxHandle2* handle = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(BeginEdit(handle, service));
  if (tangent == handle->GetTangentVector()) {
    return S_OK;
  }
  return service->Splines().SetHandleTangent(*handle, tangent);
}

HRESULT CKxSketchSplineHandle::get_Weight(double* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  RDxHandle2* handle = nullptr;
  KX_TRY(GetGeometry(handle));
  return KxGetValue(handle->GetWeight(), value);
}

HRESULT CKxSketchSplineHandle::put_Weight(double value) {
  KX_TRY(KxRequireNotBelowZero(value, {}));
  RDxHandle2* handle = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(BeginEdit(handle, service));
  // A weight of 1.0 set to 1.0000005 differs by 5e-7 and changes nothing; 1.00001 differs by 1e-5
  // and is passed on.
  if (std::abs(value - handle->GetWeight()) < kWeightResolution) {
    return S_OK;
  }
  return service->Splines().SetHandleWeight(*handle, value);
}
