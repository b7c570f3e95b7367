/*
 * Answers the properties and edits of single 3D sketch constraints: custom, midpoint, coincident,
 * tangent, spline fit points and bend. The methods first fetch their model constraint as its
 * concrete type through GetConstraintAs, directly or through a shared helper, and leave at once if
 * that fails. Getters then pick a geometry out of it and have it wrapped as the client's object,
 * while Redefine and ReverseDirection pass the change to the 3D sketch service. The coincident
 * getters share one convention: a kind of partner that the constraint lacks gives S_OK with a null
 * result.
 */
#include "sketch3d/relations/geometric_kinds.h"

#include "apikit/argument_refusal.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/objects.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/sketch/point2.h"
#include "dsgmodel/sketch3d/constraints.h"
#include "dsgmodel/sketch3d/generators3.h"
#include "dsgmodel/sketch3d/references.h"
#include "dsgmodel/sketch3d/relations3.h"
#include "dsgmodel/sketch3d/spline3.h"
#include "idl/collections.h"
#include "idl/parameters/parameter.h"
#include "idl/sketch3d/lines.h"
#include "idl/workfeatures/work_points.h"
#include "platform/atl/com_bstr.h"
#include "sketch3dsvc/constraint_operations.h"
#include "sketch3dsvc/entity_operations.h"
#include "sketch3dsvc/sketch3d_service.h"

HRESULT CKxCustomConstraint3D::get_OwnerId(BSTR* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  RDxSuppressSolveConstraint3* constraint = nullptr;
  KX_TRY(GetConstraintAs(constraint));
  *value = SysAllocString(constraint->OwnerId().c_str());
  // An empty id still yields an allocated string, so null here means that the allocation failed.
  return *value ? S_OK : E_OUTOFMEMORY;
}

HRESULT CKxMidpointConstraint3D::get_Line(SketchLine3D** result) {
  KX_CLEAR_OUT(result);
  RDxMidPoint3* constraint = nullptr;
  KX_TRY(GetConstraintAs(constraint));
  // The result is typed as a line, so a midpoint constraint on another kind of curve answers
  // E_FAIL.
  auto* line = KxMetaCast<RDxLine3>(constraint->GetCurve3());
  KX_REQUIRE(line, E_FAIL);
  return GetGeometryObject(line, KX_IID_AND_OUT(result));
}

HRESULT CKxMidpointConstraint3D::get_Point(SketchPoint3D** result) {
  KX_CLEAR_OUT(result);
  RDxMidPoint3* constraint = nullptr;
  KX_TRY(GetConstraintAs(constraint));
  return GetGeometryObject(constraint->GetPoint3(), KX_IID_AND_OUT(result));
}

namespace {

constexpr IID kVertexId = KxGuid("5DF8606D-6B16-11D3-B794-0060B0F159EF");

// The code is E_FAIL for either fault, and the list of accepted kinds is given only for an object
// of the wrong kind. A null target never gets here, as Redefine refuses it with E_INVALIDARG.
HRESULT RefuseTarget(KxArgumentFault fault) {
  return KxRefuseArgument(E_FAIL, L"target", fault,
                          fault == KxArgumentFault::kWrongKind
                              ? L"a work point, a vertex, a 3D line or a sketch point"
                              : L"");
}

// The geometry behind a client's work point or 3D line.
HRESULT ReadTargetGeometry(IDispatch* target, RDxGeometry3*& geometry) {
  // Support is checked before the internal object is asked for, which keeps two refusals apart:
  // without support the target is of the wrong kind, and with support but no RDxGeometry3 behind
  // it, it is gone.
  KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(target), RefuseTarget(KxArgumentFault::kWrongKind));
  geometry = KxMetaCast<RDxGeometry3>(KxGetInternalObject(target));
  return geometry ? S_OK : RefuseTarget(KxArgumentFault::kGone);
}

}  // namespace

// Given one of its own entities the constraint goes; given anything else the point is tied there.
HRESULT CKxCoincidentConstraint3D::Redefine(IDispatch* target) {
  KX_REQUIRE(target, KxRefuseArgument(E_INVALIDARG, L"target", KxArgumentFault::kNotGiven));
  RDxCoincident3* constraint = nullptr;
  KX_TRY(GetConstraintAs(constraint));
  // An accepted target fills just one of these three, and the others stay null or empty. All three
  // go to the operation, so a new kind of target must keep to this.
  RDxGeometry3* geometry = nullptr;
  MIxENTITY vertex;
  RDxPoint2* point = nullptr;
  // The first interface answered decides the branch, so the order of the tests matters for an
  // object that answers several.
  if (KxAnswers(target, IidOf<WorkPoint>())) {
    KX_TRY(ReadTargetGeometry(target, geometry));
  } else if (KxAnswers(target, kVertexId)) {
    KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(target), RefuseTarget(KxArgumentFault::kWrongKind));
    const KxObjectHandle handle = KxGetObjectHandle(target);
    const auto* entity = handle.Detail<MIxENTITY>();
    // Both a missing entity and a null one count as gone.
    KX_REQUIRE(entity && *entity, RefuseTarget(KxArgumentFault::kGone));
    // Copied out because the handle it is read through ends with this branch.
    vertex = *entity;
  } else if (KxAnswers(target, IidOf<SketchLine3D>())) {
    KX_TRY(ReadTargetGeometry(target, geometry));
  } else if (KxAnswers(target, kSketchPointId)) {
    // A sketch point is an RDxPoint2 and travels in its own argument, not as the RDxGeometry3 that
    // ReadTargetGeometry delivers.
    point = KxMetaCast<RDxPoint2>(KxGetInternalObject(target));
    KX_REQUIRE(point, RefuseTarget(KxArgumentFault::kGone));
  } else {
    return RefuseTarget(KxArgumentFault::kWrongKind);
  }
  // Sketch and service are fetched only once the target is accepted, so a refused target leaves
  // the constraint as it was.
  RDxSketch3d* sketch = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetSketchObject().GetSketch(sketch));
  KX_TRY(GetSketchObject().GetSketch3DService(service));
  return service->Constraints().CoincidentConstraintOperation(*sketch, *constraint, geometry,
                                                              vertex, point);
}

// The points that tie it elsewhere are passed over, so that the sketch's own point is answered.
HRESULT CKxCoincidentConstraint3D::get_Point(SketchPoint3D** result) {
  KX_CLEAR_OUT(result);
  RDxCoincident3* constraint = nullptr;
  KX_TRY(GetConstraintAs(constraint));
  for (RDxGeometry3* geometry : constraint->GetGeometries()) {
    // Work points can be RDxPoint3 too, hence the second test; the third drops points that belong
    // to no 3D sketch.
    if (KxIsA<RDxPoint3>(geometry) && !geometry->IsWorkGeometry() && geometry->GetSketch3d()) {
      return GetGeometryObject(geometry, KX_IID_AND_OUT(result));
    }
  }
  return S_OK;
}

HRESULT CKxCoincidentConstraint3D::get_Vertex(IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxCoincident3* constraint = nullptr;
  KX_TRY(GetConstraintAs(constraint));
  const RDxGeometries3& geometries = constraint->GetGeometries();
  // Walked by index because GetConstrainedEntity takes the position in this list: with the vertex
  // point second, it is asked for 1.
  for (std::size_t index = 0; index < geometries.size(); ++index) {
    if (KxIsA<RDxVertexPoint3>(geometries[index])) {
      return GetConstrainedEntity(index, KX_IID_AND_OUT(result));
    }
  }
  // Finding none is no error; get_ConnectedObject relies on S_OK with null to go on to the next
  // kind.
  return S_OK;
}

HRESULT CKxCoincidentConstraint3D::GetSketchPointObject(IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxCoincident3* constraint = nullptr;
  KX_TRY(GetConstraintAs(constraint));
  const RDxGeometries3& geometries = constraint->GetGeometries();
  for (std::size_t index = 0; index < geometries.size(); ++index) {
    if (KxIsA<RDxCoincidentSketchPoint3>(geometries[index])) {
      return GetConstrainedEntity(index, KX_IID_AND_OUT(result));
    }
  }
  return S_OK;
}

HRESULT CKxCoincidentConstraint3D::get_WorkPoint(WorkPoint** result) {
  KX_CLEAR_OUT(result);
  RDxCoincident3* constraint = nullptr;
  KX_TRY(GetConstraintAs(constraint));
  for (RDxGeometry3* geometry : constraint->GetGeometries()) {
    // The counterpart of the test in get_Point: the same point type, but only work geometry.
    if (KxIsA<RDxPoint3>(geometry) && geometry->IsWorkGeometry()) {
      return GetGeometryObject(geometry, KX_IID_AND_OUT(result));
    }
  }
  return S_OK;
}

// Tries vertex, work point and sketch point in that order and answers the first found. A failed
// lookup ends the search with its error, and if none exists the last call leaves null with S_OK.
HRESULT CKxCoincidentConstraint3D::get_ConnectedObject(IDispatch** result) {
  KX_CLEAR_OUT(result);
  CComPtr<IDispatch> vertex;
  KX_TRY(get_Vertex(&vertex));
  if (vertex) {
    *result = vertex.Detach();
    return S_OK;
  }
  CComPtr<WorkPoint> workPoint;
  KX_TRY(get_WorkPoint(&workPoint));
  if (workPoint) {
    // The query gives the caller a reference of its own, since the smart pointer releases its one
    // on return.
    return workPoint->QueryInterface(KX_IID_AND_OUT(result));
  }
  return GetSketchPointObject(result);
}

// Only a spline has a tangent of its own to turn.
HRESULT CKxTangentConstraint3D::ReverseDirection() {
  RDxTangent3* constraint = nullptr;
  KX_TRY(GetConstraintAs(constraint));
  const RDxGeometries3& geometries = constraint->GetGeometries();
  // Only the first geometry is considered, so a constraint whose first entity is no spline answers
  // E_FAIL.
  KX_REQUIRE(!geometries.empty() && geometries[0], E_FAIL);
  auto* spline = KxMetaCast<RDxSpline3>(geometries[0]);
  KX_REQUIRE(spline, E_FAIL);
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetSketchObject().GetSketch3DService(service));
  // A factor of -1.0 turns the tangent round and keeps its length: (2, 0, 1) becomes (-2, 0, -1).
  // The flag picks the spline's end and is true only for end code 1.
  return service->Entities().ScaleSplineTangent(*spline, constraint->GetEndCode(*spline) == 1,
                                                -1.0);
}

HRESULT CKxSplineFitPointsConstraint3D::get_Spline(IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxFittedSpline3dConstraint* constraint = nullptr;
  KX_TRY(GetConstraintAs(constraint));
  return GetGeometryObject(constraint->GetSpline(), KX_IID_AND_OUT(result));
}

HRESULT CKxSplineFitPointsConstraint3D::get_FitPoints(ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  RDxFittedSpline3dConstraint* constraint = nullptr;
  KX_TRY(GetConstraintAs(constraint));
  // The points keep the constraint's order, and the occurrence goes along with them into the
  // collection.
  std::vector<RSeFatTransactedRef> points;
  for (RDxPoint3* point : constraint->GetFitPoints()) {
    points.emplace_back(point);
  }
  return Factory()->MakeCollectionFromRefs(points, Occurrence(), KX_IID_AND_OUT(result));
}

// Shared by the arc and line getters, which pass the model accessor to call and the interface id
// of their own result. A bend that lacks the curve answers E_FAIL, not an empty result as the
// coincident getters do.
HRESULT CKxBendConstraint::GetMember(RDxCurve3* (RDxBendConstraint::*member)() const, REFIID iid,
                                     void** result) {
  KX_CLEAR_OUT(result);
  RDxBendConstraint* bend = nullptr;
  KX_TRY(GetConstraintAs(bend));
  RDxCurve3* curve = (bend->*member)();
  KX_REQUIRE(curve, E_FAIL);
  return GetGeometryObject(curve, iid, result);
}

HRESULT CKxBendConstraint::get_Arc(SketchArc3D** result) {
  return GetMember(&RDxBendConstraint::GetArc, KX_IID_AND_OUT(result));
}

HRESULT CKxBendConstraint::get_Line1(SketchLine3D** result) {
  return GetMember(&RDxBendConstraint::GetLine1, KX_IID_AND_OUT(result));
}

HRESULT CKxBendConstraint::get_Line2(SketchLine3D** result) {
  return GetMember(&RDxBendConstraint::GetLine2, KX_IID_AND_OUT(result));
}

// The radius is the part's parameter, seen without the occurrence.
HRESULT CKxBendConstraint::get_Radius(Parameter** result) {
  KX_CLEAR_OUT(result);
  RDxBendConstraint* bend = nullptr;
  KX_TRY(GetConstraintAs(bend));
  // Both are checked first, as the radius is wrapped by the factory directly and not through
  // GetGeometryObject.
  KX_REQUIRE(bend->GetRadius() && Factory(), E_FAIL);
  return Factory()->GetObjectFromRef(bend->GetRadius(), KX_IID_AND_OUT(result));
}
