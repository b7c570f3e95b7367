#pragma once

#include "assembly/constraints/constraint_base.h"
#include "core/automation.h"

// The limits of one assembly constraint: two values and three switches, all kept by the host.
class CKxConstraintLimits final : public KxAutomation<KxObject, ConstraintLimits> {
 public:
  explicit CKxConstraintLimits(CKxAssemblyConstraintBase& constraint) : KxAutomation(constraint) {}

  LONG TypeCode() const override { return kConstraintLimitsObject; }

  HRESULT get_Maximum(Parameter** result) { return GetLimit(2, result); }
  HRESULT get_Minimum(Parameter** result) { return GetLimit(1, result); }
  HRESULT get_MaximumEnabled(VARIANT_BOOL* value) {
    return GetSwitch(RDxAssyConstraint::kUpperLimitOn, value);
  }
  HRESULT get_MinimumEnabled(VARIANT_BOOL* value) {
    return GetSwitch(RDxAssyConstraint::kLowerLimitOn, value);
  }
  HRESULT get_ExtraLimitEnabled(VARIANT_BOOL* value) {
    return GetSwitch(RDxAssyConstraint::kExtraLimitOn, value);
  }
  HRESULT put_MaximumEnabled(VARIANT_BOOL value) {
    return SetSwitch(RDxAssyConstraint::kUpperLimitOn, value);
  }
  HRESULT put_MinimumEnabled(VARIANT_BOOL value) {
    return SetSwitch(RDxAssyConstraint::kLowerLimitOn, value);
  }
  HRESULT put_ExtraLimitEnabled(VARIANT_BOOL value) {
    return SetSwitch(RDxAssyConstraint::kExtraLimitOn, value);
  }
  HRESULT get_Parent(IDispatch** result);

 private:
  CKxAssemblyConstraintBase& Constraint() const { return OwnerAs<CKxAssemblyConstraintBase>(); }

  HRESULT GetLimit(int subType, Parameter** result);
  HRESULT GetSwitch(std::uint32_t mask, VARIANT_BOOL* value);
  HRESULT SetSwitch(std::uint32_t mask, VARIANT_BOOL value);
};
