#pragma once

#include "assembly/qbind/definition.h"
#include "core/automation.h"
#include "idl/assembly/constraints.h"

// The limits of one connection half: two values and three switches, kept by the host with the
// half, which hands them on to the constraints that it makes.
class CKxqBindLimits final : public KxAutomation<KxObject, ConstraintLimits> {
 public:
  explicit CKxqBindLimits(CKxqBindDefinitionBase& definition) : KxAutomation(definition) {}

  LONG TypeCode() const override { return kConstraintLimitsObject; }

  HRESULT get_Maximum(Parameter** result) { return GetLimit(false, result); }
  HRESULT get_Minimum(Parameter** result) { return GetLimit(true, result); }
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
  CKxqBindDefinitionBase& Definition() const { return OwnerAs<CKxqBindDefinitionBase>(); }

  HRESULT GetLimit(bool lower, Parameter** result);
  HRESULT GetSwitch(std::uint32_t mask, VARIANT_BOOL* value);
  HRESULT SetSwitch(std::uint32_t mask, VARIANT_BOOL value);
};
