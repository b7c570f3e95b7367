#pragma once

#include "assembly/constraints/constraint_base.h"
#include "core/automation.h"

// Two limit values and three switches that the host keeps for their owner. Each kind of owner
// says how its values and switches are read and written.
class CKxLimitsBase : public KxAutomation<KxObject, ConstraintLimits> {
 public:
  using KxAutomation::KxAutomation;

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

 protected:
  // The lower limit is 1 and the upper 2.
  virtual HRESULT GetLimit(int subType, Parameter** result) = 0;
  virtual HRESULT GetSwitch(std::uint32_t mask, VARIANT_BOOL* value) = 0;
  virtual HRESULT SetSwitch(std::uint32_t mask, VARIANT_BOOL value) = 0;
};

// The limits of one assembly constraint: two values and three switches, all kept by the host.
class CKxConstraintLimits final : public CKxLimitsBase {
 public:
  explicit CKxConstraintLimits(CKxAssemblyConstraintBase& constraint) : CKxLimitsBase(constraint) {}

  HRESULT get_Parent(IDispatch** result);

 private:
  CKxAssemblyConstraintBase& Constraint() const { return OwnerAs<CKxAssemblyConstraintBase>(); }

  HRESULT GetLimit(int subType, Parameter** result) override;
  HRESULT GetSwitch(std::uint32_t mask, VARIANT_BOOL* value) override;
  HRESULT SetSwitch(std::uint32_t mask, VARIANT_BOOL value) override;
};
