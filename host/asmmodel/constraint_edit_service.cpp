/*
 * Renames, suppresses and deletes composite constraints, refusing one that is already deleted. The
 * service keeps no state of its own, so the composite passed in is all that a call works on.
 */
#include "asmmodel/constraint_edit_service.h"

#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"
#include "asmmodel/constraints.h"
#include "asmmodel/seed.h"

namespace {

class ConstraintEditService final : public IKxConstraintEditService {
 public:
  HRESULT RenameComposite(RDxCompositeAssyConstraint& constraint,
                          const std::wstring& name) override {
    KX_REQUIRE(!constraint.IsDeleted(), E_FAIL);
    KX_REQUIRE(!name.empty(), KxRefuseArgument(E_INVALIDARG, L"Name", KxArgumentFault::kEmpty));
    return constraint.Transact(L"Rename", [&] { constraint.SetName(name); });
  }

  HRESULT SuppressComposite(RDxCompositeAssyConstraint& constraint, bool suppressed) override {
    KX_REQUIRE(!constraint.IsDeleted(), E_FAIL);
    return constraint.Transact(suppressed ? L"Suppress" : L"Unsuppress", [&] {
      // Members change in the same transaction as their composite, so one undo restores them
      // together. The present state is not compared first, so a member that differs from its
      // composite is brought into line too.
      for (RDxAssyConstraint* member : constraint.GetMemberConstraints())
        member->SetSuppressed(suppressed);
      constraint.SetSuppressed(suppressed);
    });
  }

  HRESULT DeleteComposite(RDxCompositeAssyConstraint& constraint) override {
    KX_REQUIRE(!constraint.IsDeleted(), E_FAIL);
    return constraint.Delete();
  }
};

}  // namespace

std::shared_ptr<IKxConstraintEditService> KxMakeConstraintEditService() {
  return std::make_shared<ConstraintEditService>();
}
