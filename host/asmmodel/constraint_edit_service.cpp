#include "asmmodel/constraint_edit_service.h"

#include "apikit/early_return.h"
#include "asmmodel/constraints.h"
#include "asmmodel/seed.h"

namespace {

class ConstraintEditService final : public IKxConstraintEditService {
 public:
  HRESULT RenameLayoutConstraint(RDxCompositeAssyConstraint& constraint,
                                 const std::wstring& name) override {
    KX_REQUIRE(!constraint.IsDeleted(), E_FAIL);
    KX_REQUIRE(!name.empty(), E_INVALIDARG);
    return constraint.Transact(L"Rename", [&] { constraint.SetName(name); });
  }

  HRESULT DeleteLayoutConstraint(RDxCompositeAssyConstraint& constraint) override {
    KX_REQUIRE(!constraint.IsDeleted(), E_FAIL);
    return constraint.Delete();
  }
};

}  // namespace

std::shared_ptr<IKxConstraintEditService> KxMakeConstraintEditService() {
  return std::make_shared<ConstraintEditService>();
}
