/*
 * Implements a sketch point: its position, its flags, its moves and merges, and its two roles in a
 * drawing. Getters read through a view of the point, or through the point node for the roles.
 * Changes check their arguments first, then call BeginEdit for the point and the service, and
 * leave the change itself to the service. Moving, merging and the roles are refused for a point
 * that has an occurrence path, meaning one seen inside a block. The role accessors share one pair
 * of helpers, which take a pointer to the member of Roles they serve.
 */
#include "sketch/entities/point.h"

#include "apikit/argument_refusal.h"
#include "core/document_state.h"
#include "sketch/base/entity_input.h"
#include "sketch/base/sketch_base.h"
#include "sketchsvc/entity_operations.h"

HRESULT CKxSketchPoint::get_SketchOnly(VARIANT_BOOL* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  KX_TRY(RequireDrawing());
  // The answer is a constant: once RequireDrawing passes, the value is true for any point.
  return KxGetFlag(true, value);
}

HRESULT CKxSketchPoint::put_SketchOnly(VARIANT_BOOL value) {
  KX_TRY(RequireDrawing());
  // Only true can be set, matching the getter; false is refused with E_INVALIDARG, not ignored.
  return value != VARIANT_FALSE ? S_OK : E_INVALIDARG;
}

HRESULT CKxSketchPoint::get_Geometry(Point2d** result) {
  KX_CLEAR_OUT(result);
  RDxIPoint2 point;
  KX_TRY(GetView(point));
  return KxMakeTransient(Factory(), point.GetPosition(), result);
}

HRESULT CKxSketchPoint::get_Geometry3d(Point** result) {
  KX_CLEAR_OUT(result);
  RDxIPoint2 point;
  ZmGeMatrix3d toModel;
  KX_TRY(GetView(point));
  KX_TRY(GetModelTransform(toModel));
  // The view's 3D position has to go through the model transform before it is handed out; the
  // matrix stands on the left because it acts on the point.
  return KxMakeTransient(Factory(), toModel * point.GetPosition3d(), result);
}

HRESULT CKxSketchPoint::get_AttachedEntities(SketchEntitiesEnumerator** result) {
  KX_CLEAR_OUT(result);
  RDxIPoint2 point;
  KX_TRY(GetView(point));
  return GetOwnerSketch().MakeEntitiesEnumerator(point.GetCurveUses(), result);
}

HRESULT CKxSketchPoint::get_HoleCenter(VARIANT_BOOL* value) {
  return GetGeomFlag(RDxPoint2::kHoleCenterFlag, value);
}

HRESULT CKxSketchPoint::put_HoleCenter(VARIANT_BOOL value) {
  RDxPoint2* point = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(BeginEdit(point, service));
  const bool holeCenter = value != VARIANT_FALSE;
  if (point->IsGeomFlagOn(RDxPoint2::kHoleCenterFlag) == holeCenter) {
    return S_OK;
  }
  return service->Entities().SetHoleCenter(*point, holeCenter);
}

HRESULT CKxSketchPoint::MoveTo(Point2d* position) {
  KX_TRY(KxRequireGiven({{position, L"position"}}));
  KX_REQUIRE(!HasSketchOccPath(), E_UNEXPECTED);
  ZmGePoint2d target;
  // The position is read before BeginEdit, so an argument that cannot be read ends the call with
  // no edit begun.
  KX_TRY(KxExplainTransientRead(position, KxReadTransient(position, target), L"position"));

  RDxPoint2* point = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(BeginEdit(point, service));
  return service->Entities().MovePoint(*point, target);
}

HRESULT CKxSketchPoint::MoveBy(Vector2d* offset) {
  KX_TRY(KxRequireGiven({{offset, L"offset"}}));
  KX_REQUIRE(!HasSketchOccPath(), E_UNEXPECTED);
  ZmGeVector2d step;
  KX_TRY(KxExplainTransientRead(offset, KxReadTransient(offset, step), L"offset"));

  RDxPoint2* point = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(BeginEdit(point, service));
  // The offset counts from where the point is now: from (2, 3), a step of (1, -1) gives the target
  // (3, 2). Calling twice therefore moves the point twice.
  return service->Entities().MovePoint(*point, point->GetPosition() + step);
}

HRESULT CKxSketchPoint::Merge(SketchPoint* other) {
  KX_TRY(KxRequireGiven({{other, L"other"}}));
  KX_REQUIRE(!HasSketchOccPath(),
             KxFailByOwnRule(*this, E_UNEXPECTED, L"a point seen in a block merges with none"));
  KxObjectHandle handle;
  KX_TRY(KxGetEntityHandle(other, handle, L"other"));
  const auto* merged = handle.Detail<RDxIGeometry2>();
  KX_REQUIRE(merged, KxRefuseArgument(E_INVALIDARG, L"other", KxArgumentFault::kWrongKind));
  // The other point must be free of a block path too, so the rule holds on both sides of the
  // merge.
  KX_REQUIRE(
      merged->GetSketchOccPath().empty(),
      KxFailByOwnRule(*this, E_UNEXPECTED, L"other is seen in a block, and merges with none"));

  RDxPoint2* point = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(BeginEdit(point, service));
  return service->Entities().MergePoints(*point, handle.As<RDxPoint2>());
}

HRESULT CKxSketchPoint::get_InsertionPoint(VARIANT_BOOL* value) {
  return GetRole(&Roles::insertion, value);
}

HRESULT CKxSketchPoint::put_InsertionPoint(VARIANT_BOOL value) {
  return PutRole(&Roles::insertion, value);
}

HRESULT CKxSketchPoint::get_ConnectionPoint(VARIANT_BOOL* value) {
  return GetRole(&Roles::connection, value);
}

HRESULT CKxSketchPoint::put_ConnectionPoint(VARIANT_BOOL value) {
  return PutRole(&Roles::connection, value);
}

HRESULT CKxSketchPoint::GetRoles(Roles& roles) const {
  KX_REQUIRE(!HasSketchOccPath(),
             KxFailBecause(E_UNEXPECTED,
                           L"the point is seen in a block, whose definition holds "
                           L"its roles"));
  KX_REQUIRE(GetOwnerSketch().TypeCode() == kDrawingSketchObject,
             KxFailBecause(E_FAIL,
                           L"only a point of a drawing's sketch is one to insert at or to "
                           L"connect to"));
  RDxPoint2* point = nullptr;
  KX_TRY(GetGeometry(point));
  // A point without the attribute leaves roles as the caller passed it, so callers must pass a
  // fresh Roles, whose members are both false. With the attribute, a type above 0 means the role
  // is held; 0 does not.
  if (const auto* attribute = KxFindAttribute<RDxPointAttribute>(point)) {
    roles = {attribute->GetInsertType() > 0, attribute->GetConnectType() > 0};
  }
  return S_OK;
}

HRESULT CKxSketchPoint::GetRole(bool Roles::*role, VARIANT_BOOL* value) const {
  KX_REQUIRE(value, E_INVALIDARG);
  Roles roles;
  KX_TRY(GetRoles(roles));
  return KxGetFlag(roles.*role, value);
}

HRESULT CKxSketchPoint::PutRole(bool Roles::*role, VARIANT_BOOL value) {
  Roles roles;
  KX_TRY(GetRoles(roles));
  // Setting a role to the value it has succeeds without an edit.
  if (roles.*role == (value != VARIANT_FALSE)) {
    return S_OK;
  }
  roles.*role = value != VARIANT_FALSE;

  RDxPoint2* point = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(BeginEdit(point, service));
  // The service takes both roles at once, which is why they were read first. For a point with
  // insertion true and connection false, setting connection sends (true, true); sending only the
  // new role would lose the other.
  return service->Entities().SetPointAttributes(*point, roles.insertion, roles.connection);
}
