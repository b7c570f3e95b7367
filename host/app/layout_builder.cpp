#include "app/layout_builder.h"

#include "paramcore/parameters/param_util.h"

namespace {

RDxAssyConstraint* MakeMember(RDxFragment& fragment, RDxAssyConstraintKind kind,
                              const KxLayoutMemberEntities& entities) {
  const bool angle = kind == RDxAssyConstraintKind::kAngle;
  RDxReal* value = nullptr;
  KxModelBuilder::Check(RDxParamUtil::MakeModelParameter(
      fragment, 0.0, angle ? RDxUnitKind::kAngle : RDxUnitKind::kLength, value));
  std::vector<RDxAssyConstraintOperand> operands(2);
  operands[0].entity = entities.first;
  operands[1].entity = entities.second;
  auto* member = fragment.Create<RDxAssyConstraint>(kind, std::move(operands), value);
  member->SetName(fragment.NextName(angle ? L"Angle:" : L"Flush:"));
  return member;
}

}  // namespace

RDxCompositeAssyConstraint* KxSeedLayoutConstraint(
    const KxModelBuilder& assembly, const std::vector<KxLayoutMemberEntities>& members) {
  RDxCompositeAssyConstraint* composite = nullptr;
  assembly.Edit([&] {
    RDxFragment& fragment = assembly.Fragment();
    std::vector<RDxAssyConstraint*> made;
    for (std::size_t index = 0; index < members.size(); ++index) {
      const auto kind = index < 3 ? RDxAssyConstraintKind::kFlush : RDxAssyConstraintKind::kAngle;
      made.push_back(MakeMember(fragment, kind, members[index]));
    }
    composite = fragment.Create<RDxCompositeAssyConstraint>(made, true);
    composite->SetName(fragment.NextName(L"Layout:"));
    composite->ShowInBrowser();
  });
  return composite;
}
