/*
 * Answers what clients ask of an annotation plane's definition: its origin, horizontal, transforms
 * and source entities. The shared base derives the geometric answers from GetEffectivePlane, which
 * each kind of definition supplies. The transient kind stores a plane and works out its horizontal
 * from a direction entity or an angle, and its setters change only its own fields. The other kind
 * stores no plane, reads the constraint behind its owning wrapper on every call, and makes changes
 * through the annotation service. It borrows the transient kind's projection when it is given a
 * new direction entity.
 */
#include "annotations/planes/plane_definitions.h"
#include "apikit/argument_refusal.h"
#include "modelquery/fbx_object.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "annosvc/annotation_service.h"
#include "annotations/core/plane_references.h"
#include "annotations/planes/annotation_planes.h"
#include "annotations/planes/plane_candidates.h"
#include "apikit/transient_values.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/objects.h"
#include "core/factory/private_factory.h"
#include "core/stock_members.h"
#include "core/transient.h"
#include "dsgmodel/geometry3.h"
#include "geomlib/matrix.h"
#include "idl/topology.h"
#include "objpaths/pathed_object.h"

namespace {

// The direction of a work axis; none for any other entity.
std::optional<ZmGeVector3d> DirectionOf(IDispatch* entity) {
  if (!entity) {
    return std::nullopt;
  }
  if (KxAnswers(entity, kWorkAxisId)) {
    // The cast gives null when the internal object is not an RDxLine3, and that counts as no
    // direction.
    const auto* axis = KxMetaCast<RDxLine3>(KxGetInternalObject(entity));
    return axis ? std::optional(axis->GetDirection()) : std::nullopt;
  }
  // A straight edge, seen directly or through an occurrence, from its start to its end.
  const CComQIPtr<_IKxObjectSupport> support(entity);
  FBxPathedObject pathed;
  if (!support || FAILED(support->GetPathedObject(&pathed))) {
    return std::nullopt;
  }
  const auto* picked = pathed.As<MIxFBxObject>();
  // The order of these tests matters: the entity must be known to be an edge before an MIxEDGE is
  // built from it to ask whether it is straight.
  if (!picked || picked->Entity().Kind() != MIxKind::kEdge ||
      !MIxEDGE(picked->Entity()).IsLinear()) {
    return std::nullopt;
  }
  const MIxEDGE edge(picked->Entity());
  const ZmGePoint3d* start = edge.StartVertex().Point();
  const ZmGePoint3d* end = edge.EndVertex().Point();
  // The vector keeps the edge's length and sense: an edge from (1, 0, 0) to (4, 0, 0) gives (3, 0,
  // 0). An edge with a missing end point gives no direction.
  return start && end ? std::optional(*end - *start) : std::nullopt;
}

// A turn from just above minus a half turn up to a half turn; a value that is no number is none.
bool IsTurnInRange(double angle) {
  // Both ends of the range would place the horizontal alike, so only pi is accepted and -pi is
  // refused. Infinities fail one of the comparisons.
  return angle > -std::numbers::pi && angle <= std::numbers::pi;
}

ZmGePlane Turned(const ZmGePlane& plane, double rotation) {
  // The turn is about the normal through the plane's own point, so the origin and the normal stay
  // where they are and only the axes move. With normal (0, 0, 1), a rotation of pi/2 takes the x
  // axis (1, 0, 0) to (0, 1, 0) and the y axis (0, 1, 0) to (-1, 0, 0).
  const ZmGeMatrix3d turn = ZmGeMatrix3d::rotation(rotation, plane.normal(), plane.pointOnPlane());
  return ZmGePlane(plane.pointOnPlane(), turn * plane.xAxis(), turn * plane.yAxis());
}

}  // namespace

HRESULT KxPlaneDefinitionBase::get_ApplicationDispatch(IDispatch** result) {
  return KxGetApplication(result);
}

HRESULT KxPlaneDefinitionBase::get_Origin(Point** result) {
  KX_CLEAR_OUT(result);
  ZmGePlane plane;
  KX_TRY(GetEffectivePlane(plane));
  return KxMakeTransient(Factory(), plane.pointOnPlane(), result);
}

HRESULT KxPlaneDefinitionBase::get_HorizontalAxis(Line** result) {
  KX_CLEAR_OUT(result);
  ZmGePlane plane;
  KX_TRY(GetEffectivePlane(plane));
  // The x axis of the effective plane is the horizontal, so a turn or a direction entity shows
  // here.
  return KxMakeTransient(Factory(), ZmGeLine3d(plane.pointOnPlane(), plane.xAxis()), result);
}

HRESULT KxPlaneDefinitionBase::get_Plane(Plane** result) {
  KX_CLEAR_OUT(result);
  ZmGePlane plane;
  KX_TRY(GetEffectivePlane(plane));
  return KxMakeTransient(Factory(), plane, result);
}

HRESULT KxPlaneDefinitionBase::get_ModelToPlaneTransform(Matrix** result) {
  KX_CLEAR_OUT(result);
  ZmGePlane plane;
  KX_TRY(GetEffectivePlane(plane));
  return KxMakeTransient(Factory(), plane.worldToPlane(), result);
}

HRESULT KxPlaneDefinitionBase::PlaneToModelPoint(Point2d* point, Point** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(point, KxRefuseArgument(E_INVALIDARG, L"point", KxArgumentFault::kNotGiven));
  ZmGePoint2d inPlane;
  ZmGePlane plane;
  KX_TRY(KxReadTransient(point, inPlane, E_FAIL));
  KX_TRY(GetEffectivePlane(plane));
  // The point is given a height of 0, which puts it on the plane. For a plane with origin (0, 0,
  // 5) and axes along the model's x and y, the point (2, 3) becomes (2, 3, 5).
  const ZmGePoint3d model = plane.planeToWorld() * ZmGePoint3d(inPlane.x, inPlane.y, 0);
  return KxMakeTransient(Factory(), model, result);
}

HRESULT KxPlaneDefinitionBase::ModelToPlanePoint(Point* point, Point2d** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(point, KxRefuseArgument(E_INVALIDARG, L"point", KxArgumentFault::kNotGiven));
  ZmGePoint3d model;
  ZmGePlane plane;
  KX_TRY(KxReadTransient(point, model, E_FAIL));
  KX_TRY(GetEffectivePlane(plane));
  // The third coordinate, the height above the plane, is dropped. With the origin at (0, 0, 5) and
  // axes along x and y, both (2, 3, 5) and (2, 3, 9) give (2, 3), so PlaneToModelPoint brings back
  // only points that lay on the plane.
  const ZmGePoint3d inPlane = plane.worldToPlane() * model;
  return KxMakeTransient(Factory(), ZmGePoint2d(inPlane.x, inPlane.y), result);
}

HRESULT KxPlaneDefinitionBase::Reserved() {
  return KxNotImplemented();
}

HRESULT CKxTransientAnnotationPlaneDefinition::FillFromGeometry(IDispatch* planarEntity,
                                                                IDispatch* directionEntity) {
  // Both checks below share this refusal, so an object of the wrong type and a face that is not
  // planar get the same answer.
  const auto refuseKind = [] {
    return KxRefuseArgument(E_INVALIDARG, L"planarEntity", KxArgumentFault::kWrongKind,
                            L"a planar face or a work plane");
  };
  // GetPlaneOfObject would also accept a client's plane object, so the type is tested first to let
  // in only faces and work planes.
  KX_REQUIRE(KxAnswers(planarEntity, IidOf<Face>()) || KxAnswers(planarEntity, kWorkPlaneId),
             refuseKind());
  ZmGePlane plane;
  KX_REQUIRE(SUCCEEDED(Kx3daUtil::GetPlaneOfObject(planarEntity, plane)), refuseKind());
  // The members are written only after the last check, which is what keeps a refused call from
  // changing anything. The annotation kind and candidate id return to their starting values, so a
  // definition filled earlier from a candidate no longer reports that candidate.
  planarEntity_ = planarEntity;
  directionEntity_ = directionEntity;
  annotationKind_ = kModelAnnotationsObject;
  candidateId_ = 0;
  plane_ = plane;
  return S_OK;
}

void CKxTransientAnnotationPlaneDefinition::FillFromCandidate(LONG kind, int64_t candidateId,
                                                              IDispatch* first, IDispatch* second,
                                                              IDispatch* third,
                                                              IDispatch* directionEntity,
                                                              const ZmGePlane& plane) {
  annotationKind_ = kind;
  geometry_[0] = first;
  geometry_[1] = second;
  geometry_[2] = third;
  directionEntity_ = directionEntity;
  // With the planar entity released, get_PlanarEntity answers null and S_OK.
  planarEntity_.Release();
  candidateId_ = candidateId;
  plane_ = plane;
}

HRESULT CKxTransientAnnotationPlaneDefinition::GetEffectivePlane(ZmGePlane& plane) {
  plane = plane_;
  // A direction entity takes the place of the rotation altogether: if it yields no usable
  // direction, the stored plane is returned unturned and the angle is still not applied. The
  // direction is read from the entity on each call, so a later change to the entity shows.
  if (directionEntity_) {
    const std::optional<ZmGeVector3d> direction = DirectionOf(directionEntity_);
    const ZmGeVector3d normal = plane_.normal();
    // The projection removes the part of the direction along the normal: with normal (0, 0, 1),
    // the direction (3, 0, 4) becomes (3, 0, 0). A direction parallel to the normal leaves zero
    // length, which cannot serve as an axis, so the stored horizontal stays.
    const ZmGeVector3d along = direction ? direction->orthoProject(normal) : ZmGeVector3d();
    if (direction && !along.isZeroLength()) {
      // Crossing the normal with the new x axis, in this order, keeps the plane facing the same
      // way: (0, 0, 1) with (3, 0, 0) gives the y axis (0, 3, 0). The reverse order would flip the
      // normal.
      plane = ZmGePlane(plane_.pointOnPlane(), along, normal.cross(along));
    }
    return S_OK;
  }
  if (std::abs(rotation_) > 0) {
    plane = Turned(plane_, rotation_);
  }
  return S_OK;
}

HRESULT CKxTransientAnnotationPlaneDefinition::get_AnnotationPlane(AnnotationPlane** result) {
  KX_CLEAR_OUT(result);
  // This definition belongs to no annotation plane, so null with S_OK is the regular answer.
  return S_OK;
}

HRESULT CKxTransientAnnotationPlaneDefinition::get_HorizontalDirectionEntity(IDispatch** result) {
  KX_CLEAR_OUT(result);
  return directionEntity_ ? KxHandOut(directionEntity_, result) : S_OK;
}

HRESULT CKxTransientAnnotationPlaneDefinition::put_HorizontalDirectionEntity(IDispatch* entity) {
  // Null is refused too, since DirectionOf finds no direction in it. A direction parallel to the
  // normal passes here and has no effect in GetEffectivePlane.
  KX_REQUIRE(DirectionOf(entity),
             KxRefuseArgument(E_INVALIDARG, L"HorizontalDirectionEntity",
                              KxArgumentFault::kWrongKind, L"an entity that names a direction"));
  directionEntity_ = entity;
  return S_OK;
}

HRESULT CKxTransientAnnotationPlaneDefinition::get_HorizontalRotation(double* angle) {
  KX_CLEAR_OUT(angle);
  *angle = rotation_;
  return S_OK;
}

HRESULT CKxTransientAnnotationPlaneDefinition::put_HorizontalRotation(double angle) {
  KX_REQUIRE(IsTurnInRange(angle),
             KxRefuseArgument(E_INVALIDARG, L"HorizontalRotation", KxArgumentFault::kOutOfRange,
                              L"above -pi, up to pi"));
  // The angle is stored even while a direction entity is set; get_HorizontalRotation returns it
  // then, but Rotation() answers 0.
  rotation_ = angle;
  return S_OK;
}

HRESULT CKxTransientAnnotationPlaneDefinition::get_PlanarEntity(IDispatch** result) {
  KX_CLEAR_OUT(result);
  return planarEntity_ ? KxHandOut(planarEntity_, result) : S_OK;
}

CKxAnnotationPlaneDefinition::CKxAnnotationPlaneDefinition(CKxAnnotationPlane& plane)
    : KxPlaneDefinitionBase(static_cast<KxObject*>(&plane)) {}

// The cast holds because the constructor accepts only a CKxAnnotationPlane as owner.
CKxAnnotationPlane& CKxAnnotationPlaneDefinition::Owner() const {
  return OwnerAs<CKxAnnotationPlane>();
}

HRESULT CKxAnnotationPlaneDefinition::GetEffectivePlane(ZmGePlane& plane) {
  DUx3daOrientedPlaneConstraint* constraint = nullptr;
  KX_TRY(Owner().GetPlane(constraint));
  // The constraint's plane is taken as it stands, with no turn applied on top.
  plane = constraint->GetPlane();
  return S_OK;
}

HRESULT CKxAnnotationPlaneDefinition::get_AnnotationPlane(AnnotationPlane** result) {
  KX_CLEAR_OUT(result);
  DUx3daOrientedPlaneConstraint* constraint = nullptr;
  // The constraint serves only as a check, so the wrapper is not handed out when its plane cannot
  // be fetched.
  KX_TRY(Owner().GetPlane(constraint));
  return KxHandOut(&Owner(), result);
}

// The host keeps the plane itself, not what it was taken from.
// The edge found again by the stored name of its id, or the work axis.
HRESULT CKxAnnotationPlaneDefinition::get_HorizontalDirectionEntity(IDispatch** result) {
  KX_CLEAR_OUT(result);
  DUx3daOrientedPlaneConstraint* constraint = nullptr;
  KX_TRY(Owner().GetPlane(constraint));
  return Kx3daUtil::GetPlaneReferenceObject(*Factory(), constraint->GetHorizontal(),
                                            Owner().Occurrence(), result);
}

// The horizontal follows the straight edge or work axis from now on, projected onto the plane.
HRESULT CKxAnnotationPlaneDefinition::put_HorizontalDirectionEntity(IDispatch* entity) {
  KX_REQUIRE(entity, KxRefuseArgument(E_INVALIDARG, L"HorizontalDirectionEntity",
                                      KxArgumentFault::kNotGiven));
  DUx3daOrientedPlaneConstraint* constraint = nullptr;
  IKxAnnotationService* service = nullptr;
  KX_TRY(Owner().GetPlane(constraint));
  KX_TRY(Owner().GetAnnotationService(service));
  // A temporary transient definition checks the entity and projects its direction, so both kinds
  // of definition accept the same entities. It must get the constraint's plane first, because
  // GetEffectivePlane starts from the stored plane.
  const CComPtr<CKxTransientAnnotationPlaneDefinition> turned =
      KxNew<CKxTransientAnnotationPlaneDefinition>(Factory());
  KX_REQUIRE(turned, E_OUTOFMEMORY);
  turned->FillFromPlane(constraint->GetPlane());
  KX_TRY(turned->put_HorizontalDirectionEntity(entity));
  ZmGePlane plane;
  KX_TRY(turned->GetEffectivePlane(plane));
  KxAssociatedGeometry horizontal;
  KX_TRY(Kx3daUtil::ReadReferencedGeometry(entity, horizontal));
  // The service receives the turned plane together with the reference to the entity. All earlier
  // steps that can fail work on local values, so a failure before this call leaves the constraint
  // as it was.
  return service->SetPlaneHorizontal(*constraint, plane, horizontal);
}

HRESULT CKxAnnotationPlaneDefinition::get_HorizontalRotation(double* angle) {
  KX_CLEAR_OUT(angle);
  DUx3daOrientedPlaneConstraint* constraint = nullptr;
  KX_TRY(Owner().GetPlane(constraint));
  *angle = constraint->GetRotateHorizontal();
  return S_OK;
}

HRESULT CKxAnnotationPlaneDefinition::put_HorizontalRotation(double angle) {
  // The angle is tested before the plane and the service are fetched, so one out of range never
  // reaches the service.
  KX_REQUIRE(IsTurnInRange(angle),
             KxRefuseArgument(E_INVALIDARG, L"HorizontalRotation", KxArgumentFault::kOutOfRange,
                              L"above -pi, up to pi"));
  DUx3daOrientedPlaneConstraint* constraint = nullptr;
  IKxAnnotationService* service = nullptr;
  KX_TRY(Owner().GetPlane(constraint));
  KX_TRY(Owner().GetAnnotationService(service));
  return service->SetPlaneRotation(*constraint, angle);
}

// The face found again by the stored name of its id, or the work plane.
HRESULT CKxAnnotationPlaneDefinition::get_PlanarEntity(IDispatch** result) {
  KX_CLEAR_OUT(result);
  DUx3daOrientedPlaneConstraint* constraint = nullptr;
  KX_TRY(Owner().GetPlane(constraint));
  return Kx3daUtil::GetPlaneReferenceObject(*Factory(), constraint->GetRefPlane(),
                                            Owner().Occurrence(), result);
}
