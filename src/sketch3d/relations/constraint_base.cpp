#include "sketch3d/relations/constraint_base.h"

#include "apikit/get_value.h"
#include "core/factory/private_factory.h"
#include "sketch3d/core/sketch3d.h"
#include "sketch3d/relations/collection.h"
#include "sketch3dsvc/constraint_operations.h"
#include "sketch3dsvc/sketch3d_service.h"

CKxSketchConstraint3DBase::CKxSketchConstraint3DBase(KxSketch3dConstraintCollectionBase& owner,
                                                     RDxConstraint3& constraint)
    : KxNodeObject(owner, &constraint, owner.GetOwnerSketch().Occurrence()) {}

CKxSketch3D& CKxSketchConstraint3DBase::GetSketchObject() const {
  return OwnerAs<KxSketch3dConstraintCollectionBase>().GetOwnerSketch();
}

HRESULT CKxSketchConstraint3DBase::get_Parent(Sketch3D** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(CComPtr<CKxSketch3D>(&GetSketchObject()), result);
}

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
  bool flag = true;
  KX_TRY(service->Constraints().GetConstraintServiceFlag(*sketch, *constraint, flag));
  return KxGetFlag(flag, value);
}

HRESULT CKxSketchConstraint3DBase::GetConstrainedEntity(std::size_t position, REFIID iid,
                                                        void** result) {
  KX_CLEAR_OUT(result);
  RDxConstraint3* constraint = nullptr;
  KX_TRY(GetConstraintAs(constraint));
  const RDxGeometries3& geometries = constraint->GetGeometries();
  KX_REQUIRE(position < geometries.size() && geometries[position], E_FAIL);
  return Factory()->GetObjectFromRefInContext(geometries[position], Occurrence(), iid, result);
}

HRESULT CKxSketchConstraint3DBase::GetHeldEntity(bool lineOnly, REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  RDxConstraint3* constraint = nullptr;
  KX_TRY(GetConstraintAs(constraint));
  const RDxGeometries3& geometries = constraint->GetGeometries();
  KX_REQUIRE(geometries.size() == 2 && geometries[0], E_FAIL);
  const std::size_t position = geometries[0]->IsBaseGeometry() ? 1 : 0;
  RDxGeometry3* entity = geometries[position];
  KX_REQUIRE(entity, E_FAIL);
  KX_REQUIRE(!lineOnly || KxIsA<RDxLine3>(entity), E_FAIL);
  return Factory()->GetObjectFromRefInContext(entity, Occurrence(), iid, result);
}

HRESULT CKxSketchConstraint3DBase::GetGeometryObject(RDxGeometry3* geometry, REFIID iid,
                                                     void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(geometry, E_FAIL);
  return Factory()->GetObjectFromRefInContext(geometry, Occurrence(), iid, result);
}
