/*
 * Reads and writes a constraint's limits straight on its node, which is fetched again for each
 * call, so nothing is cached between calls. Values are found among the limit modifiers; switches
 * are read singly by mask but written as a set of three.
 */
#include "assembly/constraints/limits.h"

#include "apikit/get_value.h"
#include "asmmodel/assembly_service.h"

HRESULT CKxConstraintLimits::get_Parent(IDispatch** result) {
  return KxHandOut(&Constraint(), result);
}

// The first modifier of the wanted subtype decides. With none the call succeeds and the result
// stays cleared, while a limit without a real parameter fails.
HRESULT CKxConstraintLimits::GetLimit(int subType, Parameter** result) {
  KX_CLEAR_OUT(result);
  RDxAssyConstraint* constraint = nullptr;
  KX_TRY(Constraint().GetNode(constraint));
  const std::vector<RDxAssyConstraintModifier> limits =
      constraint->GetModifiers(RDxModifierType::kLimit, subType);
  for (const RDxAssyConstraintModifier& limit : limits) {
    if (limit.subType == subType) {
      KX_REQUIRE(limit.GetReal(), E_FAIL);
      return Constraint().GetParameterObject(*limit.GetReal(), result);
    }
  }
  return S_OK;
}

HRESULT CKxConstraintLimits::GetSwitch(std::uint32_t mask, VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxAssyConstraint* constraint = nullptr;
  KX_TRY(Constraint().GetNode(constraint));
  return KxGetFlag(constraint->IsConstrFlagOn(mask), value);
}

// The host takes all three switches at once. On an angle, the two limits go on and off together.
HRESULT CKxConstraintLimits::SetSwitch(std::uint32_t mask, VARIANT_BOOL value) {
  RDxAssyConstraint* constraint = nullptr;
  IKxAssemblyService* service = nullptr;
  KX_TRY(Constraint().GetNode(constraint));
  KX_TRY(Constraint().GetAssemblyService(service));
  const bool on = value != VARIANT_FALSE;
  bool extra = constraint->IsConstrFlagOn(RDxAssyConstraint::kExtraLimitOn);
  bool lower = constraint->IsConstrFlagOn(RDxAssyConstraint::kLowerLimitOn);
  bool upper = constraint->IsConstrFlagOn(RDxAssyConstraint::kUpperLimitOn);
  // Type code 3 is the angle. Turning its minimum off with both limits on sends false for both; on
  // another kind the maximum would stay on.
  const bool coupled = constraint->GetConstraintTypeCode() == 3;
  if (mask == RDxAssyConstraint::kExtraLimitOn) {
    extra = on;
  } else if (mask == RDxAssyConstraint::kLowerLimitOn) {
    lower = on;
    upper = coupled ? on : upper;
  } else {
    upper = on;
    lower = coupled ? on : lower;
  }
  return service->SetConstraintLimitFlags(*constraint, extra, lower, upper);
}
