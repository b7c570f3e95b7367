/*
 * Keeps a plane for annotations in memory, along with the entity it came from and a horizontal set
 * by a work axis or an angle. FillFromGeometry stores the plane, and the setters change only the
 * horizontal's source. The geometric answers all go through GetEffectivePlane, which works out the
 * turned plane afresh on each call and stores nothing, so a change shows in the next answer.
 */
#include "annotations/planes/transient_plane_definition.h"

#include "apikit/transient_values.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/objects.h"
#include "core/factory/private_factory.h"
#include "core/stock_members.h"
#include "core/transient.h"
#include "dsgmodel/geometry3.h"
#include "geomlib/matrix.h"
#include "objpaths/pathed_object.h"
#include "sketch3d/curves/generated_curve.h"

namespace {

// The direction of a work axis; none for any other entity.
std::optional<ZmGeVector3d> DirectionOf(IDispatch* entity) {
  if (!entity || !KxAnswers(entity, kWorkAxisId)) {
    return std::nullopt;
  }
  const auto* axis = KxMetaCast<RDxLine3>(KxGetInternalObject(entity));
  return axis ? std::optional(axis->GetDirection()) : std::nullopt;
}

}  // namespace

HRESULT CKxTransientAnnotationPlaneDefinition::FillFromGeometry(IDispatch* planarEntity,
                                                                IDispatch* directionEntity) {
  KX_REQUIRE(planarEntity, E_INVALIDARG);
  ZmGePlane plane;
  // A work plane gives its plane directly. Anything else is tried as a planar face, and the
  // reader's failure is returned before a member is changed.
  if (KxAnswers(planarEntity, kWorkPlaneId)) {
    const auto* work = KxMetaCast<RDxPlane>(KxGetInternalObject(planarEntity));
    KX_REQUIRE(work, E_FAIL);
    plane = work->GetPlane();
  } else {
    // A face seen through an occurrence gives the plane in its part's space.
    FBxPathedObject object;
    KX_TRY(KxReadPlanarFace(planarEntity, object, plane));
  }
  planarEntity_ = planarEntity;
  directionEntity_ = directionEntity;
  plane_ = plane;
  return S_OK;
}

// The direction entity comes before the angle, which is not applied while an entity is set, even
// one that gives no direction.
ZmGePlane CKxTransientAnnotationPlaneDefinition::GetEffectivePlane() const {
  if (directionEntity_) {
    const std::optional<ZmGeVector3d> direction = DirectionOf(directionEntity_);
    if (!direction) {
      return plane_;
    }
    const ZmGeVector3d normal = plane_.normal();
    const ZmGeVector3d along = direction->orthoProject(normal);
    // An axis at right angles to the plane projects to nothing and cannot give a horizontal, so
    // the stored plane is used.
    if (along.isZeroLength()) {
      return plane_;
    }
    // The y axis is built from the normal and the projected direction so that the normal keeps its
    // side: normal (0, 0, 1) and direction (0, 2, 0) give the y axis (-2, 0, 0).
    return ZmGePlane(plane_.pointOnPlane(), along, normal.cross(along));
  }
  if (std::abs(rotation_) > 0) {
    // The rotation is centred on the plane's own point, so the origin stays fixed while both axes
    // turn together and remain perpendicular.
    const ZmGeMatrix3d turn =
        ZmGeMatrix3d::rotation(rotation_, plane_.normal(), plane_.pointOnPlane());
    return ZmGePlane(plane_.pointOnPlane(), turn * plane_.xAxis(), turn * plane_.yAxis());
  }
  return plane_;
}

HRESULT CKxTransientAnnotationPlaneDefinition::get_ApplicationDispatch(IDispatch** result) {
  return KxGetApplication(result);
}

HRESULT CKxTransientAnnotationPlaneDefinition::get_AnnotationPlane(AnnotationPlane** result) {
  KX_CLEAR_OUT(result);
  return S_OK;
}

HRESULT CKxTransientAnnotationPlaneDefinition::get_Origin(Point** result) {
  return KxMakeTransient(Factory(), GetEffectivePlane().pointOnPlane(), result);
}

HRESULT CKxTransientAnnotationPlaneDefinition::get_HorizontalAxis(Line** result) {
  const ZmGePlane plane = GetEffectivePlane();
  return KxMakeTransient(Factory(), ZmGeLine3d(plane.pointOnPlane(), plane.xAxis()), result);
}

HRESULT CKxTransientAnnotationPlaneDefinition::get_HorizontalDirectionEntity(IDispatch** result) {
  KX_CLEAR_OUT(result);
  // Having no direction entity is a valid state, answered with null and S_OK.
  return directionEntity_ ? KxHandOut(directionEntity_, result) : S_OK;
}

HRESULT CKxTransientAnnotationPlaneDefinition::put_HorizontalDirectionEntity(IDispatch* entity) {
  // DirectionOf finds nothing in a null entity, so null is refused and cannot be used to clear the
  // direction.
  KX_REQUIRE(DirectionOf(entity), E_INVALIDARG);
  directionEntity_ = entity;
  return S_OK;
}

HRESULT CKxTransientAnnotationPlaneDefinition::get_HorizontalRotation(double* angle) {
  KX_CLEAR_OUT(angle);
  *angle = rotation_;
  return S_OK;
}

HRESULT CKxTransientAnnotationPlaneDefinition::put_HorizontalRotation(double angle) {
  // Any finite angle is stored as given, without reduction to one turn: 3 pi is kept and read back
  // as 3 pi, though it turns the horizontal just as pi does. NaN and infinities are refused
  // because no axes could be computed from them.
  KX_REQUIRE(std::isfinite(angle), E_INVALIDARG);
  rotation_ = angle;
  return S_OK;
}

HRESULT CKxTransientAnnotationPlaneDefinition::get_Plane(Plane** result) {
  return KxMakeTransient(Factory(), GetEffectivePlane(), result);
}

HRESULT CKxTransientAnnotationPlaneDefinition::get_PlanarEntity(IDispatch** result) {
  KX_CLEAR_OUT(result);
  return planarEntity_ ? KxHandOut(planarEntity_, result) : S_OK;
}

HRESULT CKxTransientAnnotationPlaneDefinition::get_ModelToPlaneTransform(Matrix** result) {
  return KxMakeTransient(Factory(), GetEffectivePlane().worldToPlane(), result);
}

HRESULT CKxTransientAnnotationPlaneDefinition::PlaneToModelPoint(Point2d* point, Point** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(point, E_INVALIDARG);
  ZmGePoint2d inPlane;
  KX_TRY(KxReadTransient(point, inPlane, E_FAIL));
  // The in-plane point gets height 0, so the result lies on the effective plane, measured along
  // its turned axes.
  const ZmGePoint3d model =
      GetEffectivePlane().planeToWorld() * ZmGePoint3d(inPlane.x, inPlane.y, 0);
  return KxMakeTransient(Factory(), model, result);
}

HRESULT CKxTransientAnnotationPlaneDefinition::ModelToPlanePoint(Point* point, Point2d** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(point, E_INVALIDARG);
  ZmGePoint3d model;
  KX_TRY(KxReadTransient(point, model, E_FAIL));
  // Only x and y are kept, so a point off the plane is projected along the normal and its height
  // is lost.
  const ZmGePoint3d inPlane = GetEffectivePlane().worldToPlane() * model;
  return KxMakeTransient(Factory(), ZmGePoint2d(inPlane.x, inPlane.y), result);
}

HRESULT CKxTransientAnnotationPlaneDefinition::Reserved() {
  return KxNotImplemented();
}
