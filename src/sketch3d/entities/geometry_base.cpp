/*
 * Answers the calls that sketch entities of different kinds have in common by turning each into a
 * query or an edit of one RDxGeometry3 node. Members that need the node look it up afresh, because
 * it can disappear while a client still holds the entity object. Edits are not made here but
 * passed to the Entities() operations of the sketch's service, and the flag setters skip that call
 * when the flag already has the wanted value. Related objects are handed out through the sketch
 * object or the factory, so that they belong to the same sketch or occurrence as the entity they
 * were asked from.
 */
#include "sketch3d/entities/geometry_base.h"
#include "components/derived/derived_part_components.h"

#include "apikit/call_boundary.h"
#include "apikit/object_factory.h"
#include "apikit/occurrence.h"
#include "core/arguments/occurrences.h"
#include "core/factory/private_factory.h"
#include "core/model/curve_inputs.h"
#include "core/range_box.h"
#include "core/transient.h"
#include "dsgmodel/sketch3d/constraints.h"
#include "dsgmodel/sketch3d/generators3.h"
#include "dsgmodel/sketch3d/references.h"
#include "dsgmodel/work/constraint_group.h"
#include "geomlib/curve.h"
#include "idl/geometry.h"
#include "idl/sketch3d/points.h"
#include "idl/topology.h"
#include "sketch3d/entities/collection.h"
#include "sketch3dsvc/entity_operations.h"
#include "sketch3dsvc/sketch3d_service.h"

namespace {

// A curve's box is drawn in by this much on every side, so that touching curves do not overlap.
constexpr double kRangeBoxInset = 1e-8;

// VARIANT_TRUE is -1, so a plain conversion of true, which gives 1, would fail a client's
// comparison with VARIANT_TRUE.
VARIANT_BOOL ToVariantBool(bool value) {
  return value ? VARIANT_TRUE : VARIANT_FALSE;
}

}  // namespace

// The occurrence is taken from the owning sketch, so an entity reached through a sketch proxy is
// itself in context, and InContext() and the transforms follow from that.
CKxSketchGeometry3DBase::CKxSketchGeometry3DBase(KxSketch3dEntityCollectionBase& owner,
                                                 RDxGeometry3* geometry)
    : KxNodeObject(owner, geometry, owner.GetOwnerSketch().Occurrence()) {}

// The cast relies on the constructor, which accepts nothing but an entity collection as owner.
CKxSketch3D& CKxSketchGeometry3DBase::GetSketchObject() const {
  return OwnerAs<KxSketch3dEntityCollectionBase>().GetOwnerSketch();
}

HRESULT CKxSketchGeometry3DBase::GetGeometry(RDxGeometry3*& geometry) const {
  return GetGeometryAs(geometry);
}

// Both conditions must hold for a refusal: unhealthy geometry without a generator passes, and so
// does generated geometry that is healthy. Members that hand out a shape call this before they
// read coordinates; flags and relations stay readable without it.
HRESULT CKxSketchGeometry3DBase::RefuseOldShape(const RDxGeometry3& geometry) {
  if (geometry.IsHealthy() || !RDxSketchUtil3d::GetGenerator(geometry)) {
    return S_OK;
  }
  return KxFailBecause(E_FAIL, L"the curve that shapes it cannot be made from what it stands on");
}

HRESULT CKxSketchGeometry3DBase::GetSketch3DService(IKxSketch3dService*& service) {
  return GetSketchObject().GetSketch3DService(service);
}

HRESULT CKxSketchGeometry3DBase::get_Parent(Sketch3D** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(CComPtr<CKxSketch3D>(&GetSketchObject()), result);
}

// Collects from two sources, the filtered dependents of the geometry and then its bends, and lets
// the sketch wrap them in one enumerator. An entity without either gives an empty list, not an
// error.
HRESULT CKxSketchGeometry3DBase::get_Constraints(SketchConstraints3DEnumerator** result) {
  KX_CLEAR_OUT(result);
  RDxGeometry3* geometry = nullptr;
  KX_TRY(GetGeometry(geometry));
  std::vector<RDxConstraint3*> constraints;
  for (RDxConstraint3* constraint : geometry->Dependents().Items<RDxConstraint3>()) {
    // Work features that stand on the entity keep their own constraints, and a spline keeps
    // its fit points: the sketch lists that relation, its points do not. A curve that the sketch
    // takes from the model through the entity is no constraint of it.
    if (!KxIsA<RDxConstraint3Group, RDxFittedSpline3dConstraint, RDxCurveGenerator3>(constraint) &&
        constraint->Dependents().Items<RDxConstraint3Group>().empty()) {
      constraints.push_back(constraint);
    }
  }
  // Bends come from a lookup of their own and are added without the filters above.
  for (RDxBendConstraint* bend : RDxGetBendsOf(*geometry)) {
    constraints.push_back(bend);
  }
  return GetSketchObject().MakeConstraintsEnumerator(constraints, result);
}

// Derived geometry is refused with E_UNEXPECTED before the service is asked. Geometry that is
// linked but not derived passes this test, since get_Reference looks at the derived flag alone.
HRESULT CKxSketchGeometry3DBase::Delete() {
  VARIANT_BOOL reference = VARIANT_FALSE;
  KX_TRY(get_Reference(&reference));
  KX_REQUIRE(reference == VARIANT_FALSE, E_UNEXPECTED);
  RDxGeometry3* geometry = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetGeometry(geometry));
  KX_TRY(GetSketch3DService(service));
  return service->Entities().DeleteGeometry(*geometry);
}

// Reports kDerivedFlag, whereas get_Linked reports kReferenceFlag. The two can differ, and
// get_ReferencedEntity needs both to choose its way to the source.
HRESULT CKxSketchGeometry3DBase::get_Reference(VARIANT_BOOL* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  *value = VARIANT_FALSE;
  RDxGeometry3* geometry = nullptr;
  KX_TRY(GetGeometry(geometry));
  *value = ToVariantBool(geometry->IsGeomFlagOn(RDxGeometry::kDerivedFlag));
  return S_OK;
}

// Gives a point a box of no size at its position and a curve its own computed box. Geometry that
// is neither fails with E_FAIL.
HRESULT CKxSketchGeometry3DBase::get_RangeBox(Box** result) {
  KX_CLEAR_OUT(result);
  RDxGeometry3* geometry = nullptr;
  KX_TRY(GetGeometry(geometry));
  KX_TRY(RefuseOldShape(*geometry));
  ZmGeBoundBlock3d box;
  if (const auto* point = KxMetaCast<RDxPoint3>(geometry)) {
    box = {point->GetPoint(), point->GetPoint()};
  } else {
    const auto* curve = KxMetaCast<RDxCurve3>(geometry);
    KX_REQUIRE(curve, E_FAIL);
    KX_TRY(curve->GetRangeBox(box));
  }
  // Placed before it is drawn in, since a curve that is flat along an axis then turns inside out.
  if (InContext()) {
    ZmGeMatrix3d transform;
    KX_TRY(GetContextTransform(transform));
    box = KxTransformBox(box, transform);
  }
  // A line along x from 0 to 10 with y at 0 ends with x from 1e-8 to 10 - 1e-8, but y from 1e-8 to
  // -1e-8, its minimum above its maximum. A point is left out, or its box would be inverted along
  // all three axes.
  if (!KxIsA<RDxPoint3>(geometry)) {
    box.swell(-kRangeBoxInset);
  }
  return KxMakeTransient(Factory(), box, result);
}

HRESULT CKxSketchGeometry3DBase::get_Linked(VARIANT_BOOL* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  RDxGeometry3* geometry = nullptr;
  KX_TRY(GetGeometry(geometry));
  *value = ToVariantBool(geometry->IsGeomFlagOn(RDxGeometry::kReferenceFlag));
  return S_OK;
}

// A link can be broken here but not made, so any value other than VARIANT_FALSE is an invalid
// argument. Breaking a link that is not there succeeds without a call to the service.
HRESULT CKxSketchGeometry3DBase::put_Linked(VARIANT_BOOL value) {
  KX_REQUIRE(value == VARIANT_FALSE, E_INVALIDARG);
  RDxGeometry3* geometry = nullptr;
  KX_TRY(GetGeometry(geometry));
  if (!geometry->IsGeomFlagOn(RDxGeometry::kReferenceFlag)) {
    return S_OK;
  }
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetSketch3DService(service));
  return service->Entities().BreakTie(*geometry);
}

// What the geometry was taken from, while it stays tied to it.
HRESULT CKxSketchGeometry3DBase::get_ReferencedEntity(IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxGeometry3* geometry = nullptr;
  KX_TRY(GetGeometry(geometry));
  if (!geometry->IsGeomFlagOn(RDxGeometry::kReferenceFlag)) {
    return S_FALSE;
  }
  // Derived geometry is resolved through its derived source and not through a tie, so this test
  // has to come before the tie is looked up.
  if (geometry->IsGeomFlagOn(RDxGeometry::kDerivedFlag)) {
    return KxGetDerivedSourceOf(*geometry, KX_IID_AND_OUT(result));
  }
  const RDxReferenceTie3* tie = RDxGetReferenceTie3(*geometry);
  if (!tie) {
    return S_FALSE;
  }
  // The source as the sketch's occurrence sees it, or, when it was taken through another
  // occurrence of the same assembly, as that one does.
  const RDxOccurrencePath& elsewhere = tie->GetSourcePath();
  // Starts as the entity's own occurrence, which is null outside a context, and is replaced below
  // only when the tie records a path of its own.
  CComPtr<IKxComponentOccurrence> occurrence = Occurrence();
  FBxPath path;
  if (!elsewhere.IsEmpty()) {
    path = elsewhere.ConvertTo();
    KX_REQUIRE(elsewhere.IsValid() && !path.IsNull(), E_FAIL);
    // The pointer still holds the entity's own occurrence. CComPtr expects to be empty when its
    // address is taken for output, and overwriting it would leak that reference.
    occurrence.Release();
    KX_TRY(KxGetOccurrenceAtPath(path, KX_IID_AND_OUT(&occurrence)));
  } else if (InContext()) {
    // Only the edge lookup at the end uses this path; the other branches pass the occurrence
    // object. Outside a context the path stays as it was constructed.
    KX_TRY(Occurrence()->GetPath(&path));
  }
  if (const auto* taken = KxMetaCast<RDxReferenceSketchGeomId3>(tie)) {
    // A copy keeps its tie when its source is deleted, but then stands for nothing.
    RDxGeometry* source = taken->GetSource();
    if (!source) {
      return S_FALSE;
    }
    if (elsewhere.IsEmpty()) {
      return Factory()->GetObjectFromRefInContext(source, occurrence, KX_IID_AND_OUT(result));
    }
    // For a source seen through another occurrence, the object must come from the factory that
    // belongs to that occurrence's representation, not from this entity's own.
    RDxComplexTemplate* root = nullptr;
    CComPtr<_IKxCalvoraPvtFactory> holder;
    KX_TRY(KxGetOccurrenceRep(occurrence, root, holder));
    return holder->GetObjectFromRefInContext(source, occurrence, KX_IID_AND_OUT(result));
  }
  // An edge or vertex whose body is gone is named by nothing.
  if (const auto* vertex = KxMetaCast<RDxReferenceVertexId3>(tie)) {
    // A vanished vertex or edge gives S_OK with a null result, while a vanished sketch source
    // above gives S_FALSE. Callers must therefore test the pointer and not just the code.
    if (!vertex->GetVertex()) {
      return S_OK;
    }
    IKxObjectFactory* objects = nullptr;
    KX_TRY(Factory()->GetObjectFactory(objects));
    return objects->ObjectFromEntity(vertex->GetVertex(), occurrence, KX_IID_AND_OUT(result));
  }
  const auto* edge = KxMetaCast<RDxReferenceEdgeId3>(tie);
  KX_REQUIRE(edge, E_FAIL);
  if (!edge->GetEdge()) {
    return S_OK;
  }
  // The edge is named by path, so the path worked out above has to match the occurrence that the
  // source is seen through.
  CComPtr<Edge> object;
  KX_TRY(KxGetEdgeObject(*Factory(), path, edge->GetEdge(), nullptr, &object));
  return KxHandOut(object, result);
}

HRESULT CKxSketchGeometry3DBase::get_ReferenceComponent(ReferenceComponent** result) {
  KX_CLEAR_OUT(result);
  RDxGeometry3* geometry = nullptr;
  KX_TRY(GetGeometry(geometry));
  // Geometry that is not derived, or an entity without a factory, has no reference component: the
  // call succeeds and leaves the result null.
  KX_REQUIRE(geometry->IsGeomFlagOn(RDxGeometry::kDerivedFlag) && Factory(), S_OK);
  return KxGetReferenceComponentOf(*Factory(), *geometry, Occurrence(), KX_IID_AND_OUT(result));
}

HRESULT CKxSketchGeometry3DBase::get_Construction(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxGeometry3* geometry = nullptr;
  KX_TRY(GetGeometry(geometry));
  *value = ToVariantBool(geometry->IsConstructionFlagUsed());
  return S_OK;
}

HRESULT CKxSketchGeometry3DBase::put_Construction(VARIANT_BOOL value) {
  RDxGeometry3* geometry = nullptr;
  KX_TRY(GetGeometry(geometry));
  // Any nonzero value counts as true, so a client that passes 1 instead of VARIANT_TRUE gets the
  // same result. Comparing bools also keeps 1 and -1 from looking like a change.
  const bool construction = value != VARIANT_FALSE;
  if (geometry->IsConstructionFlagUsed() == construction) {
    return S_OK;
  }
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetSketch3DService(service));
  return service->Entities().SetConstruction(*geometry, construction);
}

// Only points have attached entities here, namely the curves that use them. For a curve the list
// stays empty and the call still succeeds.
HRESULT CKxSketchGeometry3DBase::get_AttachedEntities(SketchEntities3DEnumerator** result) {
  KX_CLEAR_OUT(result);
  RDxGeometry3* geometry = nullptr;
  KX_TRY(GetGeometry(geometry));
  RDxNodes curves;
  if (const auto* point = KxMetaCast<RDxPoint3>(geometry)) {
    for (RDxCurve3* curve : point->GetCurveUses()) {
      curves.push_back(curve);
    }
  }
  return GetSketchObject().MakeEntitiesEnumerator(curves, result);
}

// The unknown status is written first, so that a client reads a defined value if the geometry or
// its sketch cannot be reached. On success there are just two answers, because the sketch is asked
// a yes or no question.
HRESULT CKxSketchGeometry3DBase::get_SketchStatus(SketchConstraintStatusEnum* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  *value = kConstraintStatusUnknown;
  RDxGeometry3* geometry = nullptr;
  KX_TRY(GetGeometry(geometry));
  RDxSketch3d* sketch = geometry->GetSketch3d();
  KX_REQUIRE(sketch, E_FAIL);
  *value = sketch->IsGeometryDetermined(*geometry) ? kFullyConstrained : kUnderConstrained;
  return S_OK;
}

// The first of the sketch's profiles that takes the curve numbers it; E_FAIL when none does.
HRESULT CKxSketchGeometry3DBase::get_ProfileNumber(LONG* value) {
  KX_CLEAR_OUT(value);
  RDxGeometry3* geometry = nullptr;
  KX_TRY(GetGeometry(geometry));
  const RDxSketch3d* sketch = geometry->GetSketch3d();
  KX_REQUIRE(sketch, E_FAIL);
  const LONG number = sketch->GetProfileNumber(*geometry);
  // Valid numbers start at 1. Zero or less means that no profile takes the geometry, and the
  // output then keeps its cleared value.
  KX_REQUIRE(number > 0, E_FAIL);
  *value = number;
  return S_OK;
}

// Asks the sketch the same question as get_SketchStatus, so the two agree: fully constrained
// geometry is immovable, and under-constrained geometry is freely movable.
HRESULT CKxSketchGeometry3DBase::get_MovableStatus(SketchMovableStatusEnum* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  *value = kMovableStatusUnknown;
  RDxGeometry3* geometry = nullptr;
  KX_TRY(GetGeometry(geometry));
  RDxSketch3d* sketch = geometry->GetSketch3d();
  KX_REQUIRE(sketch, E_FAIL);
  *value = sketch->IsGeometryDetermined(*geometry) ? kImmovable : kFreelyMovable;
  return S_OK;
}

HRESULT CKxSketchGeometry3DBase::get_EndPoint(IDispatch** result) {
  return GetEnd(&RDxCurve3::GetEndPoint, KX_IID_AND_OUT(result));
}

HRESULT CKxSketchGeometry3DBase::get_StartPoint(IDispatch** result) {
  return GetEnd(&RDxCurve3::GetStartPoint, KX_IID_AND_OUT(result));
}

HRESULT CKxSketchGeometry3DBase::get_EndSketchPoint(SketchPoint3D** result) {
  return GetEnd(&RDxCurve3::GetEndPoint, KX_IID_AND_OUT(result));
}

HRESULT CKxSketchGeometry3DBase::get_StartSketchPoint(SketchPoint3D** result) {
  return GetEnd(&RDxCurve3::GetStartPoint, KX_IID_AND_OUT(result));
}

// Serves all four end members: `end` picks the start or end getter of the curve, and `iid` picks
// the interface that the client receives. An entity that is not a curve fails with E_FAIL.
HRESULT CKxSketchGeometry3DBase::GetEnd(RDxPoint3* (RDxCurve3::*end)() const, REFIID iid,
                                        void** result) {
  KX_CLEAR_OUT(result);
  RDxCurve3* curve = nullptr;
  KX_TRY(GetGeometryAs(curve));
  RDxPoint3* point = (curve->*end)();
  // A curve can lack a point at this end. That is answered with S_FALSE and a null result, to keep
  // it apart from a failure.
  if (!point) {
    return S_FALSE;
  }
  return GetSketchObject().GetOrCreateEntityObject(point, iid, result);
}

// Straight lines are refused here and in put_CurveFlag, so the flag can be neither read nor set on
// them.
HRESULT CKxSketchGeometry3DBase::get_CurveFlag(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxCurve3* curve = nullptr;
  KX_TRY(GetGeometryAs(curve));
  KX_REQUIRE(!KxIsA<RDxLine3>(curve), E_FAIL);
  *value = ToVariantBool(curve->IsGeomFlagOn(RDxCurve3::kCurveFlag));
  return S_OK;
}

HRESULT CKxSketchGeometry3DBase::put_CurveFlag(VARIANT_BOOL value) {
  RDxCurve3* curve = nullptr;
  KX_TRY(GetGeometryAs(curve));
  KX_REQUIRE(!KxIsA<RDxLine3>(curve), E_FAIL);
  // The service call below takes no target value, so it may run only when the present state
  // differs from the wanted one. Without this test, setting true on a curve that already has the
  // flag could turn it off.
  if (curve->IsGeomFlagOn(RDxCurve3::kCurveFlag) == (value != VARIANT_FALSE)) {
    return S_OK;
  }
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetSketch3DService(service));
  return service->Entities().ToggleCurveFlag(*curve);
}
