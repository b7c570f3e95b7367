#include "sketch/relations/constraint_base.h"

#include "apikit/get_value.h"
#include "sketch/relations/collection.h"
#include "sketchsvc/constraint_operations.h"

CKxSketchConstraintBase::CKxSketchConstraintBase(KxConstraintCollectionBase& owner,
                                                 RDxConstraint2& constraint)
    : KxNodeObject(owner, &constraint, owner.GetOwnerSketch().Occurrence()) {}

HRESULT CKxSketchConstraintBase::get_Parent(Sketch** result) {
  return KxHandOut(&GetOwnerSketch(), result);
}

HRESULT CKxSketchConstraintBase::Delete() {
  RDxConstraint2* constraint = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(GetNodeAndService(constraint, service));
  return service->Constraints().DeleteConstraint(*constraint);
}

HRESULT CKxSketchConstraintBase::get_ConstraintState(VARIANT_BOOL* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  RDxConstraint2* constraint = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(GetNodeAndService(constraint, service));
  return KxGetFlag(service->Constraints().StandsAlone(*constraint), value);
}

CKxSketchBase& CKxSketchConstraintBase::GetOwnerSketch() const {
  return OwnerAs<KxConstraintCollectionBase>().GetOwnerSketch();
}

HRESULT CKxSketchConstraintBase::GetNodeOfOperands(std::size_t count, HRESULT miscounted,
                                                   RDxConstraint2*& node) const {
  KX_TRY(GetNode(node));
  return node->GetGeometries().size() == count ? S_OK : miscounted;
}

HRESULT CKxSketchConstraintBase::GetAxisState(std::uint32_t minorAxis, VARIANT_BOOL* value) const {
  KX_REQUIRE(value, E_INVALIDARG);
  RDxConstraint2* constraint = nullptr;
  KX_TRY(GetNode(constraint));
  const std::uint32_t state = constraint->GetChoices().state;
  if (constraint->GetKind() == RDxConstraintKind2::kCollinear) {
    KX_REQUIRE(state & RDxConstraintChoices::kAxesChosen, S_FALSE);
  }
  return KxGetFlag((state & minorAxis) == 0, value);
}

HRESULT CKxSketchConstraintBase::GetSketchService(IKxSketchService*& service) {
  return GetOwnerSketch().GetSketchService(service);
}

HRESULT CKxSketchConstraintBase::GetEntity(std::size_t position, REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  RDxConstraint2* constraint = nullptr;
  KX_TRY(GetNode(constraint));
  const RDxIGeometry2 operand = constraint->GetOperand(position);
  KX_REQUIRE(operand, E_FAIL);
  return GetOwnerSketch().GetEntityObject(operand, iid, result);
}
