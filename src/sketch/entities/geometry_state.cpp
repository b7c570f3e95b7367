/*
 * Reads and changes the states of an entity: reference, construction, derived, database,
 * constraint and movable status, and the curve flag. Getters read the node behind the key, while
 * changes go through BeginEdit to the sketch service. An entity inside a block cannot be changed
 * here, but the getters differ in how they answer for one.
 */
#include <algorithm>
#include "components/derived/derived_part_components.h"

#include "core/stock_members.h"
#include "dsgmodel/sketch/projected_cut.h"
#include "dsgmodel/sketch/sketch.h"
#include "sketch/base/constraint_status.h"
#include "sketch/entities/geometry_base.h"
#include "sketchsvc/entity_operations.h"

namespace {

constexpr LONG kStateOff = 0;
constexpr LONG kStateOn = 1;

// The same test guards the getter and the setter of the curve flag, so they accept the same kinds.
bool CarriesCurveFlag(const RDxGeometry2* geometry) {
  return KxIsA<RDxConic2, RDxFreeformCurve2>(geometry);
}

SketchMovableStatusEnum ToMovableStatus(RDxMoveableStatus status) {
  switch (status) {
    case RDxMoveableStatus::kFree:
      return kFreelyMovable;
    case RDxMoveableStatus::kPartly:
      return kPartlyMovable;
    case RDxMoveableStatus::kFixed:
      return kImmovable;
    default:
      return kMovableStatusUnknown;
  }
}

}  // namespace

HRESULT CKxSketchGeometryBase::get_Reference(VARIANT_BOOL* value) {
  return GetGeomFlag(RDxGeometry::kReferenceFlag, value);
}

HRESULT CKxSketchGeometryBase::put_Reference(VARIANT_BOOL value) {
  KX_REQUIRE(!HasSketchOccPath(), E_UNEXPECTED);
  // A client may only break a reference, not make one, so the value is checked before the service
  // is fetched.
  KX_TRY(KxPutFalseOnly(value));
  RDxGeometry2* geometry = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(BeginEdit(geometry, service));
  // Geometry that comes directly from projected cut edges keeps its reference.
  KX_REQUIRE(!RDxFragment::GetImmediateKindOfPredecessor<RDxProjectCutEdges>(*geometry), E_FAIL);
  return service->Entities().BreakReference(*geometry, !geometry->IsConstructionFlagUsed());
}

HRESULT CKxSketchGeometryBase::get_Construction(VARIANT_BOOL* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  RDxGeometry2* geometry = nullptr;
  KX_TRY(GetGeometry(geometry));
  return KxGetFlag(geometry->IsConstructionFlagUsed(), value);
}

HRESULT CKxSketchGeometryBase::put_Construction(VARIANT_BOOL value) {
  RDxGeometry2* geometry = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(BeginEdit(geometry, service));
  const bool construction = value != VARIANT_FALSE;
  // A value that is already set ends the call without an edit.
  if (geometry->IsConstructionFlagUsed() == construction) {
    return S_OK;
  }
  return service->Entities().SetConstruction(*geometry, construction);
}

HRESULT CKxSketchGeometryBase::Delete() {
  RDxGeometry2* geometry = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(BeginEdit(geometry, service));
  // Derived geometry is refused first, with E_UNEXPECTED, so that a client can tell it from other
  // geometry that users may not delete, which gives E_FAIL.
  KX_REQUIRE(!geometry->IsGeomFlagOn(RDxGeometry::kDerivedFlag), E_UNEXPECTED);
  KX_REQUIRE(!geometry->IsNonUserDeletable(), E_FAIL);
  return service->Entities().DeleteGeometry(*geometry);
}

HRESULT CKxSketchGeometryBase::get_Derived(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  // Inside a block the answer is false with S_OK, even if the geometry in the block's definition
  // is derived.
  return HasSketchOccPath() ? S_OK : GetGeomFlag(RDxGeometry::kDerivedFlag, value);
}

HRESULT CKxSketchGeometryBase::get_ReferenceComponent(ReferenceComponent** result) {
  KX_CLEAR_OUT(result);
  VARIANT_BOOL derived = VARIANT_FALSE;
  KX_TRY(get_Derived(&derived));
  RDxGeometry2* geometry = nullptr;
  // A quiet way out: an entity that is not derived gives null with S_OK. By the rule of
  // get_Derived this includes entities inside blocks.
  KX_REQUIRE(derived && SUCCEEDED(GetGeometry(geometry)) && Factory(), S_OK);
  return KxGetReferenceComponentOf(*Factory(), *geometry, Occurrence(), KX_IID_AND_OUT(result));
}

HRESULT CKxSketchGeometryBase::get_DatabaseState(LONG* value) {
  KX_CLEAR_OUT(value);
  KX_REQUIRE(!HasSketchOccPath(), S_FALSE);
  RDxGeometry2* geometry = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(GetGeometry(geometry));
  KX_TRY(GetDocumentEditor(service));
  *value = service->Entities().GetDatabaseState(*geometry);
  return S_OK;
}

HRESULT CKxSketchGeometryBase::put_DatabaseState(LONG value) {
  // VARIANT_TRUE is -1, so a client that passes a Boolean gets the state 1.
  const LONG state = value == VARIANT_TRUE ? kStateOn : value;
  // An even value such as 2 fails here, inside a block or not. An odd one such as 3 passes, gives
  // S_FALSE inside a block and is refused by the stricter test below elsewhere.
  KX_REQUIRE(state == kStateOff || (state & kStateOn), E_INVALIDARG);
  KX_REQUIRE(!HasSketchOccPath(), S_FALSE);
  KX_REQUIRE(state == kStateOff || state == kStateOn, E_INVALIDARG);
  RDxGeometry2* geometry = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(BeginEdit(geometry, service));
  return service->Entities().SetDatabaseState(*geometry, state);
}

HRESULT CKxSketchGeometryBase::get_ConstraintStatus(SketchConstraintStatusEnum* value) {
  // Unknown is stored first, so the client has a defined value even if the geometry is gone.
  KX_TRY(KxGetValue(kConstraintStatusUnknown, value));
  RDxGeometry2* geometry = nullptr;
  KX_TRY(GetGeometry(geometry));
  return KxGetValue(KxToConstraintStatus(geometry->GetConstraintState()), value);
}

HRESULT CKxSketchGeometryBase::get_MovableStatus(SketchMovableStatusEnum* value) {
  KX_TRY(KxGetValue(kMovableStatusUnknown, value));
  RDxGeometry2* geometry = nullptr;
  KX_TRY(GetGeometry(geometry));
  const RDxMoveableStatus status = geometry->GetPlanarSketch()->GetGeomMoveableStatus(*geometry);
  // Inside a block the answer is kImmovable, whatever the status in the block's own sketch.
  return KxGetValue(HasSketchOccPath() ? kImmovable : ToMovableStatus(status), value);
}

HRESULT CKxSketchGeometryBase::get_CurveFlag(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  KX_REQUIRE(!HasSketchOccPath(), E_UNEXPECTED);
  // Tested before the kind, so that deleted geometry is reported as deleted and not as a wrong
  // kind.
  KX_REQUIRE(key_.GetGeometry(), KxFailGone());
  KX_REQUIRE(CarriesCurveFlag(key_.GetGeometry()), E_FAIL);
  return GetGeomFlag(RDxCurve2::kCurveFlag, value);
}

HRESULT CKxSketchGeometryBase::put_CurveFlag(VARIANT_BOOL value) {
  RDxCurve2* curve = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(BeginEdit(curve, service));
  KX_REQUIRE(CarriesCurveFlag(curve), E_FAIL);
  // The service can only toggle the flag, so this test is what makes the call a set. With the flag
  // on and VARIANT_TRUE passed, toggling would switch it off.
  if (curve->IsGeomFlagOn(RDxCurve2::kCurveFlag) == (value != VARIANT_FALSE)) {
    return S_OK;
  }
  return service->Entities().ToggleCurveFlag(*curve);
}
