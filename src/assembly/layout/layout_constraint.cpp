#include "assembly/layout/layout_constraint.h"

#include "apikit/argument_refusal.h"
#include "asmmodel/constraint_edit_service.h"
#include "assembly/base/constraint_edit_service.h"
#include "assembly/base/health.h"
#include "assembly/constraints/constraints.h"
#include "core/component_definition.h"
#include "core/factory/private_factory.h"
#include "idl/components.h"
#include "platform/atl/com_bstr.h"

namespace {

// The states of a composite that tell its health; others leave the health as the node gives it.
constexpr KxStateHealth kCompositeStateHealth[] = {
    {1, kNotSatisfiedHealth}, {2, kRedundantHealth}, {3, kSickHealth},
    {4, kSuppressedHealth},   {5, kComatoseHealth},  {6, kNotSatisfiedHealth},
};

// What its members stand on in the documents of their occurrences.
KxStanding StandingOfMembers(const RDxCompositeAssyConstraint& composite) {
  KxStanding standing = KxStanding::kWell;
  for (const RDxAssyConstraint* member : composite.GetMemberConstraints())
    standing = KxWorse(standing, KxStandingOf(*member));
  return standing;
}

}  // namespace

CKxLayoutConstraint::CKxLayoutConstraint(CKxAssemblyConstraints& owner,
                                         RDxCompositeAssyConstraint& constraint,
                                         IKxComponentOccurrence* occurrence)
    : KxTwin(owner, &constraint, occurrence) {}

HRESULT CKxLayoutConstraint::InternalQueryInterface(REFIID iid, void** result) {
  // Its own part, whose slots are those of `AssemblyConstraint`, seen directly or not.
  if (iid == IidOf<AssemblyConstraint>()) {
    KxOffer<AssemblyConstraint>(static_cast<XDispatchT3<AssemblyConstraint>*>(this), iid, result);
    return S_OK;
  }
  return KxTwin::InternalQueryInterface(iid, result);
}

HRESULT CKxLayoutConstraint::GetEditService(IKxConstraintEditService*& service) {
  return KxGetConstraintEditService(Factory(), service);
}

HRESULT CKxLayoutConstraint::get_Parent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(Factory(), E_FAIL);
  CComPtr<ComponentDefinition> definition;
  KX_TRY(KxGetComponentDefinition(*Factory(), &definition));
  return KxHandOut(definition.p, result);
}

HRESULT CKxLayoutConstraint::Delete() {
  RDxCompositeAssyConstraint* composite = nullptr;
  IKxConstraintEditService* service = nullptr;
  KX_TRY(GetComposite(composite));
  KX_TRY(GetEditService(service));
  return service->DeleteComposite(*composite);
}

HRESULT CKxLayoutConstraint::get_HealthStatus(HealthStatusEnum* status) {
  KX_REQUIRE(status, E_INVALIDARG);
  *status = kUpToDateHealth;
  RDxCompositeAssyConstraint* composite = nullptr;
  KX_TRY(GetComposite(composite));
  *status = KxRelationHealth(*composite, composite->GetState(), composite->IsSuppressed(),
                             kCompositeStateHealth, StandingOfMembers(*composite));
  return S_OK;
}

HRESULT CKxLayoutConstraint::get_Name(BSTR* name) {
  KX_CLEAR_OUT(name);
  RDxCompositeAssyConstraint* composite = nullptr;
  KX_TRY(GetComposite(composite));
  // Exhausted memory is told as such, as by every other name.
  return CopyToBstr(composite->GetName(), name);
}

HRESULT CKxLayoutConstraint::put_Name(BSTR name) {
  KX_REQUIRE(name && *name, KxRefuseArgument(E_INVALIDARG, L"Name", KxArgumentFault::kEmpty));
  RDxCompositeAssyConstraint* composite = nullptr;
  IKxConstraintEditService* service = nullptr;
  KX_TRY(GetComposite(composite));
  KX_TRY(GetEditService(service));
  return service->RenameComposite(*composite, std::wstring(BstrView(name)));
}

HRESULT CKxLayoutConstraint::get_CompanionObject(Companion** result) {
  return GetCompanion(result);
}

HRESULT CKxLayoutConstraint::GetMember(std::size_t position, REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  RDxCompositeAssyConstraint* composite = nullptr;
  KX_TRY(GetComposite(composite));
  const std::vector<RDxAssyConstraint*> members = composite->GetMemberConstraints();
  KX_REQUIRE(position <= members.size(), E_FAIL);
  return OwnerAs<CKxAssemblyConstraints>().GetOrCreateConstraintObject(*members[position - 1],
                                                                       Occurrence(), iid, result);
}

HRESULT CKxLayoutConstraint::get_FlushConstraintThree(FlushConstraint** result) {
  return GetMember(3, KX_IID_AND_OUT(result));
}

HRESULT CKxLayoutConstraint::get_FlushConstraintTwo(FlushConstraint** result) {
  return GetMember(2, KX_IID_AND_OUT(result));
}

HRESULT CKxLayoutConstraint::get_FlushConstraintOne(FlushConstraint** result) {
  return GetMember(1, KX_IID_AND_OUT(result));
}

HRESULT CKxLayoutConstraint::get_AngleConstraint(AngleConstraint** result) {
  return GetMember(4, KX_IID_AND_OUT(result));
}
