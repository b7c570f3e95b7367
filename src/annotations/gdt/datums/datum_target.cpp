/*
 * Serves a datum target's plane, point, text position, index, datum and area sizes. Each accessor
 * fetches the host's constraint anew through GetTarget, so a target that is gone gives a failure
 * and not a stale value. Reads come straight from the constraint, while edits go through the
 * annotation service, the GD&T service or the shared intent helper. Setters check their argument
 * before they ask for the target.
 */
#include "annotations/gdt/datums/datum_target.h"

#include <vector>

#include "annomodel/anchors.h"
#include "annosvc/annotation_service.h"
#include "annosvc/gdt_service.h"
#include "annotations/core/hub.h"
#include "annotations/core/symbol_anchors.h"
#include "annotations/gdt/datums/target_indices.h"
#include "annotations/planes/annotation_planes.h"
#include "apikit/argument_refusal.h"
#include "apikit/geometry_intent.h"
#include "apikit/get_value.h"
#include "apikit/transient_values.h"
#include "core/factory/private_factory.h"
#include "core/model/reference_objects.h"
#include "core/transient.h"
#include "dsgmodel/geometry3.h"
#include "dsgmodel/sketch/point2.h"
#include "idl/parameters/parameter.h"
#include "idl/sketch/points.h"
#include "idl/workfeatures/work_points.h"
#include "objstore/services.h"
#include "platform/atl/com_variant.h"

namespace {

using TargetType = DUxDatumTargetState::EDatumTargetType;

// Tests only whether the object has the interface; the reference gained is dropped on return. The
// object must not be null.
template <class Interface>
bool Answers(IDispatch* object) {
  CComPtr<Interface> answered;
  return SUCCEEDED(object->QueryInterface(KX_IID_AND_OUT(&answered)));
}

}  // namespace

HRESULT CKxModelDatumTarget::get_AnnotationPlane(AnnotationPlane** result) {
  KX_CLEAR_OUT(result);
  DUx3daDatumTargetConstraint* target = nullptr;
  KX_TRY(GetTarget(target));
  // A target without an annotation plane is a failure, not a null result.
  KX_REQUIRE(target->GetAnnotationPlane(), E_FAIL);
  CComPtr<CKxAnnotationPlanes> planes;
  KX_TRY(KxGetAnnotationPlanes(*Factory(), planes));
  return planes->GetPlaneObject(target->GetAnnotationPlane(), Occurrence(), KX_IID_AND_OUT(result));
}

HRESULT CKxModelDatumTarget::put_AnnotationPlane(AnnotationPlane* plane) {
  KX_REQUIRE(plane, KxRefuseArgument(E_INVALIDARG, L"AnnotationPlane", KxArgumentFault::kNotGiven));
  // The constraint behind the plane can be reached only through this library's own object, so the
  // cast comes first. The checks then run from wrong kind to a plane that is gone to one of
  // another document, each with its own refusal.
  auto* made = dynamic_cast<CKxAnnotationPlane*>(KxObject::From(plane));
  KX_REQUIRE(made, KxRefuseArgument(E_FAIL, L"AnnotationPlane", KxArgumentFault::kWrongKind,
                                    L"an annotation plane"));
  DUx3daOrientedPlaneConstraint* constraint = nullptr;
  KX_REQUIRE(SUCCEEDED(made->GetPlane(constraint)),
             KxRefuseArgument(E_FAIL, L"AnnotationPlane", KxArgumentFault::kGone));
  DUx3daDatumTargetConstraint* target = nullptr;
  KX_TRY(GetTarget(target));
  // Fragments are compared because a plane has a meaning only within its own document. This stands
  // before the service is fetched, so a refused plane changes nothing.
  KX_REQUIRE(constraint->GetFragment() == target->GetFragment(),
             KxRefuseArgument(E_FAIL, L"AnnotationPlane", KxArgumentFault::kOtherDocument));
  IKxAnnotationService* service = nullptr;
  KX_TRY(GetAnnotationService(service));
  // The horizontal rotation goes along with the plane, since the plane alone does not carry it.
  return service->SetAnnotationPlane(*target, constraint->GetPlane(),
                                     constraint->GetRotateHorizontal());
}

HRESULT CKxModelDatumTarget::get_TargetPoint(IDispatch** result) {
  KX_CLEAR_OUT(result);
  DUx3daDatumTargetConstraint* target = nullptr;
  KX_TRY(GetTarget(target));
  RDxNode* geometry = target->GetTargetGeometry();
  // A model point gets its object through KxGetPoint3Object, which needs the occurrence as well,
  // so that a target seen in an assembly gives its point in that same context.
  if (auto* point = KxMetaCast<RDxPoint3>(geometry)) {
    return KxGetPoint3Object(point, Factory(), Occurrence(), result);
  }
  // A sketch point is anchored as itself.
  KX_REQUIRE(KxIsA<RDxPoint2>(geometry), E_FAIL);
  return Factory()->GetObjectFromRefInContext(geometry, Occurrence(), KX_IID_AND_OUT(result));
}

// A sketch or work point is taken as an intent of the point itself.
HRESULT CKxModelDatumTarget::put_TargetPoint(IDispatch* point) {
  KX_REQUIRE(point, KxRefuseArgument(E_INVALIDARG, L"TargetPoint", KxArgumentFault::kNotGiven));
  CComPtr<GeometryIntent> intent;
  // An intent is used as it is. Any other object must be a sketch or work point, which is wrapped
  // in a new intent; the empty variant says nothing more about where on it the intent lies.
  if (FAILED(point->QueryInterface(KX_IID_AND_OUT(&intent)))) {
    KX_REQUIRE(Answers<SketchPoint>(point) || Answers<WorkPoint>(point), E_INVALIDARG);
    KX_TRY(KxCreate<CKxGeometryIntent>(&intent, point, CComVariant()));
  }
  DUx3daDatumTargetConstraint* target = nullptr;
  KX_TRY(GetTarget(target));
  const HRESULT result = Kx3daUtil::SetSymbolIntent(*Factory(), *target, intent);
  // Success codes other than S_OK are flattened, so the client sees either S_OK or the failure.
  return FAILED(result) ? result : S_OK;
}

// Where the text stands: the leader's first node, in the space of the part.
HRESULT CKxModelDatumTarget::get_TextPosition(Point** result) {
  KX_CLEAR_OUT(result);
  DUx3daDatumTargetConstraint* target = nullptr;
  KX_TRY(GetTarget(target));
  const std::optional<ZmGePoint3d> position = target->GetTextPosition();
  // The position is optional and is dereferenced below, so a target without one must leave here.
  KX_REQUIRE(position, E_FAIL);
  return KxMakeTransient(Factory(), *position, result);
}

// The leader's second node moves; the first, which the getter reads, stays.
HRESULT CKxModelDatumTarget::put_TextPosition(IDispatch* position) {
  KX_REQUIRE(position, KxRefuseArgument(E_INVALIDARG, L"TextPosition", KxArgumentFault::kNotGiven));
  DUx3daDatumTargetConstraint* target = nullptr;
  KX_TRY(GetTarget(target));
  DUxLeaderNodeTree* leader = target->GetLeader(0);
  // Only the first leader is looked at, and it needs at least two nodes; otherwise the call ends
  // in E_FAIL.
  DUxLeaderNode* node = leader ? leader->GetNodeAtIndex(1) : nullptr;
  KX_REQUIRE(node, E_FAIL);
  ZmGePoint3d point;
  // The point is read before the service is asked to move anything, so an object that is no point
  // leaves the leader as it was.
  KX_TRY(KxReadTransient(position, point, E_FAIL));
  IKxAnnotationService* service = nullptr;
  KX_TRY(GetAnnotationService(service));
  return service->MoveLeaderNode(*target, *node, point);
}

HRESULT CKxModelDatumTarget::get_Index(LONG* index) {
  KX_REQUIRE(index, E_INVALIDARG);
  DUx3daDatumTargetConstraint* target = nullptr;
  KX_TRY(GetTarget(target));
  *index = target->GetDatumTargetState().index;
  return S_OK;
}

// The target's datum is renumbered with this index in its place, the others' as they are.
HRESULT CKxModelDatumTarget::put_Index(LONG index) {
  // Zero and the last index are both allowed.
  KX_REQUIRE(index >= 0 && index <= Kx3daUtil::kLastDatumTargetIndex, E_INVALIDARG);
  DUx3daDatumTargetConstraint* target = nullptr;
  KX_TRY(GetTarget(target));
  const DUx3daDatumNameState* name = target->GetNameState();
  // The index is set through the datum, so a target without a name state or a datum cannot be
  // renumbered.
  DUx3daDatumCollector* datum = name ? name->GetDatumCollector() : nullptr;
  KX_REQUIRE(datum, E_FAIL);
  std::vector<long> indices;
  // The service receives bare numbers, so their order must match that of GetTargets. With targets
  // numbered 1, 2 and 3, giving the second one 5 passes 1, 5, 3. An index that another target
  // already has is passed on as well, without a check here.
  for (const DUx3daDatumTargetConstraint* each : datum->GetTargets()) {
    indices.push_back(each == target ? index : each->GetDatumTargetState().index);
  }
  auto* service = KxGetInterface<IKxGdtService>(target);
  KX_REQUIRE(service, E_FAIL);
  return service->SetTargetIndices(*datum, indices);
}

HRESULT CKxModelDatumTarget::get_Datum(ModelDatum** result) {
  KX_CLEAR_OUT(result);
  DUx3daDatumTargetConstraint* target = nullptr;
  KX_TRY(GetTarget(target));
  const DUx3daDatumNameState* name = target->GetNameState();
  // The name state is tested before its datum, and a target that lacks either gives E_FAIL.
  KX_REQUIRE(name && name->GetDatumCollector(), E_FAIL);
  return Hub().GetDatumObject(name->GetDatumCollector(), Occurrence(), result);
}

HRESULT CKxModelDatumTarget::GetAreaSize(TargetType type, bool height, Parameter** result) {
  KX_CLEAR_OUT(result);
  DUx3daDatumTargetConstraint* target = nullptr;
  KX_TRY(GetTarget(target));
  // The type must match because circular and rectangular areas share the width: without this
  // check, a rectangle's width would be returned as a diameter.
  KX_REQUIRE(target->GetDatumTargetState().GetDatumTargetType() == type, E_FAIL);
  RDxReal* size = height ? target->GetHeight() : target->GetWidth();
  KX_REQUIRE(size, E_FAIL);
  return Factory()->GetObjectFromRef(size, KX_IID_AND_OUT(result));
}

HRESULT CKxModelDatumTarget::get_AreaDiameter(Parameter** result) {
  // A circular area keeps its diameter as the width, hence false for the height.
  return GetAreaSize(TargetType::kCircularArea, false, result);
}

HRESULT CKxModelDatumTarget::get_AreaWidth(Parameter** result) {
  return GetAreaSize(TargetType::kRectangularArea, false, result);
}

HRESULT CKxModelDatumTarget::get_AreaHeight(Parameter** result) {
  return GetAreaSize(TargetType::kRectangularArea, true, result);
}

HRESULT KxMakeDatumTargetObject(CKxModelAnnotations& hub, DUx3DAnnotation& annotation,
                                IKxComponentOccurrence* occurrence,
                                CComPtr<CKxModelAnnotationBase>& object) {
  // The object is tied to the hub, the annotation and the occurrence it is seen through; a null
  // result is reported as a lack of memory.
  object = KxNew<CKxModelDatumTarget>(hub, &annotation, occurrence);
  return object ? S_OK : E_OUTOFMEMORY;
}
