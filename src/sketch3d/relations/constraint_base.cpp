/*
 * Serves the members that the kinds of 3D sketch constraint share, both geometric constraints and
 * dimensions. Reads fetch the model constraint afresh and answer from it or from the constraint
 * service; changes go through that service, together with the sketch that owns the constraint.
 * Points and planes are kept in sketch space and are converted on the way in or out when the
 * object is seen through an occurrence. Entities are handed out in the constraint's own context.
 */
#include "sketch3d/relations/constraint_base.h"

#include "apikit/get_value.h"
#include "apikit/object_collection.h"
#include "apikit/object_factory.h"
#include "apikit/transient_values.h"
#include "core/factory/private_factory.h"
#include "core/transient.h"
#include "dsgmodel/sketch/point2.h"
#include "dsgmodel/sketch3d/dimension3.h"
#include "dsgmodel/sketch3d/generators3.h"
#include "dsgmodel/sketch3d/references.h"
#include "geomlib/plane.h"
#include "idl/collections.h"
#include "idl/geometry.h"
#include "idl/parameters/parameter.h"
#include "sketch3d/core/sketch3d.h"
#include "sketch3d/curves/generated_curve.h"
#include "sketch3d/relations/collection.h"
#include "sketch3dsvc/constraint_operations.h"
#include "sketch3dsvc/sketch3d_service.h"

// The occurrence is taken from the sketch object that the collection belongs to, so a constraint
// is in context exactly when its sketch is.
CKxSketchConstraint3DBase::CKxSketchConstraint3DBase(KxSketch3dConstraintCollectionBase& owner,
                                                     RDxConstraint3& constraint)
    : KxNodeObject(owner, &constraint, owner.GetOwnerSketch().Occurrence()) {}

CKxSketch3D& CKxSketchConstraint3DBase::GetSketchObject() const {
  // The owner is the constraint collection, not the sketch, so the sketch is one step further up.
  return OwnerAs<KxSketch3dConstraintCollectionBase>().GetOwnerSketch();
}

HRESULT CKxSketchConstraint3DBase::get_Parent(Sketch3D** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(CComPtr<CKxSketch3D>(&GetSketchObject()), result);
}

// Gathers what a service call needs and stops at the first failure. The three pointers may be used
// only after S_OK, since an early failure leaves the later ones as the caller set them.
HRESULT CKxSketchConstraint3DBase::GetConstraintAndService(RDxConstraint3*& constraint,
                                                           RDxSketch3d*& sketch,
                                                           IKxSketch3dService*& service) {
  KX_TRY(GetConstraintAs(constraint));
  KX_TRY(GetSketchObject().GetSketch(sketch));
  return GetSketchObject().GetSketch3DService(service);
}

HRESULT CKxSketchConstraint3DBase::Delete() {
  RDxConstraint3* constraint = nullptr;
  RDxSketch3d* sketch = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetConstraintAndService(constraint, sketch, service));
  return service->Constraints().DeleteConstraint(*sketch, *constraint);
}

HRESULT CKxSketchConstraint3DBase::get_ServiceFlag(VARIANT_BOOL* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  RDxConstraint3* constraint = nullptr;
  RDxSketch3d* sketch = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetConstraintAndService(constraint, sketch, service));
  // This starting value is not returned on failure: an error from the service leaves the method
  // before the flag is read.
  bool flag = true;
  KX_TRY(service->Constraints().GetConstraintServiceFlag(*sketch, *constraint, flag));
  return KxGetFlag(flag, value);
}

namespace {

// The object of what a helper of a relation names on a body: nothing once the body no longer has
// it.
HRESULT GetSourceEntity(CCalvoraPvtFactory& factory, const RDxSketchSource* source,
                        IKxComponentOccurrence* occurrence, REFIID iid, void** result) {
  KX_REQUIRE(source, E_FAIL);
  // The body is there but the named entity is not, which counts as success with no object. The
  // result is not cleared in this function, so the caller must have set it to null beforehand. If
  // the body itself is not there, the test does not apply and the lookup below decides.
  if (source->GetPathedObject().Object()->MIxObj() && !source->GetEntity()) {
    return S_OK;
  }
  CComPtr<IDispatch> object;
  KX_TRY(KxGetSourceObject(factory, *source, occurrence, &object));
  // QueryInterface takes a reference for the caller, and the local one is released on return.
  return object->QueryInterface(iid, result);
}

}  // namespace

HRESULT CKxSketchConstraint3DBase::GetConstrainedEntity(std::size_t position, REFIID iid,
                                                        void** result) {
  KX_CLEAR_OUT(result);
  RDxConstraint3* constraint = nullptr;
  KX_TRY(GetConstraintAs(constraint));
  const RDxGeometries3& geometries = constraint->GetGeometries();
  // Positions count from zero: with two geometries, 0 and 1 pass and 2 gives E_FAIL. The range
  // test stands first so that the null test does not index past the end.
  KX_REQUIRE(position < geometries.size() && geometries[position], E_FAIL);
  // A face is named through the plane that the relation keeps of it, an edge through the curve it
  // keeps of it, a vertex through its place, found again on the body by its stored name.
  if (const auto* plane = KxMetaCast<RDxFacePlane3>(geometries[position])) {
    return GetSourceEntity(*Factory(), plane->GetFace(), Occurrence(), iid, result);
  }
  if (const auto* edge = KxMetaCast<RDxEdgeCurve3>(geometries[position])) {
    return GetSourceEntity(*Factory(), edge->GetEdge(), Occurrence(), iid, result);
  }
  if (const auto* place = KxMetaCast<RDxVertexPoint3>(geometries[position])) {
    return GetSourceEntity(*Factory(), place->GetVertex(), Occurrence(), iid, result);
  }
  // A point of a 2D sketch is named through the point that ties the relation to it.
  if (const auto* point = KxMetaCast<RDxCoincidentSketchPoint3>(geometries[position])) {
    // The tie can outlast its 2D point or lack one, and there is then no entity to name.
    KX_REQUIRE(point->GetSketchPoint(), E_FAIL);
    return Factory()->GetObjectFromRefInContext(point->GetSketchPoint(), Occurrence(), iid, result);
  }
  // Reached only when none of the kinds above matched, so the geometry is handed out as itself and
  // not as something it stands for.
  return Factory()->GetObjectFromRefInContext(geometries[position], Occurrence(), iid, result);
}

// Serves relations between one entity and a piece of base geometry, and returns the entity
// whichever of the two places it has.
HRESULT CKxSketchConstraint3DBase::GetHeldEntity(bool lineOnly, REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  RDxConstraint3* constraint = nullptr;
  KX_TRY(GetConstraintAs(constraint));
  const RDxGeometries3& geometries = constraint->GetGeometries();
  // Only the first geometry is tested here, because the next line calls it. The chosen one is
  // tested once the position is known.
  KX_REQUIRE(geometries.size() == 2 && geometries[0], E_FAIL);
  // With base geometry first, as in {base, line}, the position is 1; with {line, base} it is 0.
  // Position 0 is also taken when the first of two geometries is not base, without a look at the
  // second.
  const std::size_t position = geometries[0]->IsBaseGeometry() ? 1 : 0;
  RDxGeometry3* entity = geometries[position];
  KX_REQUIRE(entity, E_FAIL);
  // With lineOnly set, an entity that is not a line is refused before an object is made for it.
  KX_REQUIRE(!lineOnly || KxIsA<RDxLine3>(entity), E_FAIL);
  return Factory()->GetObjectFromRefInContext(entity, Occurrence(), iid, result);
}

HRESULT CKxSketchConstraint3DBase::GetGeometryObject(RDxGeometry3* geometry, REFIID iid,
                                                     void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(geometry, E_FAIL);
  return Factory()->GetObjectFromRefInContext(geometry, Occurrence(), iid, result);
}

// The counterpart of GetConstraintAndService for members that need the dimension's own type. The
// same rule holds: use the pointers only after S_OK.
HRESULT CKxSketchConstraint3DBase::GetDimensionAndService(RDxDimension3*& dimension,
                                                          RDxSketch3d*& sketch,
                                                          IKxSketch3dService*& service) {
  KX_TRY(GetConstraintAs(dimension));
  KX_TRY(GetSketchObject().GetSketch(sketch));
  return GetSketchObject().GetSketch3DService(service);
}

HRESULT CKxSketchConstraint3DBase::get_Driven(VARIANT_BOOL* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  RDxDimension3* dimension = nullptr;
  KX_TRY(GetConstraintAs(dimension));
  // A dimension without a parameter gives E_FAIL here and in put_Driven, so the state is neither
  // read nor set for it.
  KX_REQUIRE(dimension->GetDimensionParameter(), E_FAIL);
  return KxGetFlag(dimension->IsDriven(), value);
}

HRESULT CKxSketchConstraint3DBase::put_Driven(VARIANT_BOOL value) {
  RDxDimension3* dimension = nullptr;
  KX_TRY(GetConstraintAs(dimension));
  KX_REQUIRE(dimension->GetDimensionParameter(), E_FAIL);
  // Any value other than VARIANT_FALSE counts as true, so a caller that passes 1 in place of
  // VARIANT_TRUE, which is -1, is understood too.
  const bool driven = value != VARIANT_FALSE;
  // Setting the state that the dimension already has succeeds without a call to the service, so
  // the model is not changed for nothing.
  if (driven == dimension->IsDriven()) {
    return S_OK;
  }
  RDxSketch3d* sketch = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetDimensionAndService(dimension, sketch, service));
  return service->Constraints().SetDimensionDriven(*sketch, *dimension, driven);
}

HRESULT CKxSketchConstraint3DBase::get_Parameter(Parameter** result) {
  KX_CLEAR_OUT(result);
  RDxDimension3* dimension = nullptr;
  KX_TRY(GetConstraintAs(dimension));
  RDxReal* parameter = dimension->GetDimensionParameter();
  KX_REQUIRE(parameter, E_FAIL);
  // No occurrence is passed, unlike for geometry, so the parameter is the same from a constraint
  // in context and from a plain one.
  return Factory()->GetObjectFromRef(parameter, KX_IID_AND_OUT(result));
}

HRESULT CKxSketchConstraint3DBase::get_TextPoint(Point** result) {
  KX_CLEAR_OUT(result);
  RDxDimension3* dimension = nullptr;
  KX_TRY(GetConstraintAs(dimension));
  // This is a local copy, so the transform below moves the answer and not the dimension's text.
  ZmGePoint3d position = dimension->GetTextPosition();
  if (InContext()) {
    ZmGeMatrix3d transform;
    KX_TRY(GetContextTransform(transform));
    position.transformBy(transform);
  }
  return KxMakeTransient(Factory(), position, result);
}

HRESULT CKxSketchConstraint3DBase::put_TextPoint(Point* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  ZmGePoint3d position;
  // The point is read and converted before the dimension is fetched, so one that cannot be read
  // ends the call before anything in the model is involved.
  KX_TRY(KxReadTransient(value, position, E_FAIL));
  if (InContext()) {
    ZmGeMatrix3d transform;
    KX_TRY(GetContextTransform(transform));
    // The inverse undoes what get_TextPoint applies. If the context shifts by 10 along X, a given
    // point (15, 0, 0) is stored as (5, 0, 0), and reading it back gives (15, 0, 0) again.
    position.transformBy(transform.inverse());
  }
  RDxDimension3* dimension = nullptr;
  RDxSketch3d* sketch = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetDimensionAndService(dimension, sketch, service));
  return service->Constraints().SetDimensionTextPoint(*sketch, *dimension, position);
}

HRESULT CKxSketchConstraint3DBase::get_DimensionPlane(Plane** result) {
  KX_CLEAR_OUT(result);
  RDxDimension3* dimension = nullptr;
  RDxSketch3d* sketch = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetDimensionAndService(dimension, sketch, service));
  ZmGePlane plane;
  // The plane is worked out by the service and not read from the dimension, which is why a getter
  // needs the service here.
  KX_TRY(service->Constraints().GetDimensionPlane(*dimension, plane));
  if (InContext()) {
    ZmGeMatrix3d transform;
    KX_TRY(GetContextTransform(transform));
    // The plane is a local value in sketch space, so it can be moved into the context in place.
    plane.transformBy(transform);
  }
  return KxMakeTransient(Factory(), plane, result);
}

HRESULT CKxSketchConstraint3DBase::get_ConstraintFlag(VARIANT_BOOL* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  RDxDimension3* dimension = nullptr;
  KX_TRY(GetConstraintAs(dimension));
  // Unlike get_Driven, this does not ask for a parameter first.
  return KxGetFlag(dimension->IsConstraintFlagOn(), value);
}

HRESULT CKxSketchConstraint3DBase::put_ConstraintFlag(VARIANT_BOOL value) {
  RDxDimension3* dimension = nullptr;
  RDxSketch3d* sketch = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetDimensionAndService(dimension, sketch, service));
  // The value is passed on even when it equals the present one; there is no early return as in
  // put_Driven.
  return service->Constraints().SetConstraintFlag(*sketch, *dimension, value != VARIANT_FALSE);
}

HRESULT CKxSketchConstraint3DBase::get_DimensionPoints(ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  RDxDimension3* dimension = nullptr;
  KX_TRY(GetConstraintAs(dimension));
  auto places = dimension->GetPlaces();
  // A dimension that gives no places is an error, not an empty collection.
  KX_REQUIRE(places, E_FAIL);
  // Read once ahead of the loop, so a failing transform ends the call before any point is made.
  // Without a context it stays unused.
  ZmGeMatrix3d transform;
  if (InContext()) {
    KX_TRY(GetContextTransform(transform));
  }
  KxObjectList points;
  for (ZmGePoint3d& place : *places) {
    if (InContext()) {
      place.transformBy(transform);
    }
    // The new slot is filled directly. If one point fails, the call ends with the result still
    // null, so a collection holds either all the places or is not returned.
    KX_TRY(KxMakeTransient(Factory(), place, &points.emplace_back()));
  }
  return KxCreate<CKxObjectCollection>(result, std::move(points));
}
