#pragma once

#include "assembly/constraints/limits.h"
#include "assembly/qbind/definition.h"

// The limits of one connection half, kept by the host with the half.
class CKxqBindLimits final : public CKxLimitsBase {
 public:
  explicit CKxqBindLimits(CKxqBindDefinitionBase& definition) : CKxLimitsBase(definition) {}

  HRESULT get_Parent(IDispatch** result);

 private:
  CKxqBindDefinitionBase& Definition() const { return OwnerAs<CKxqBindDefinitionBase>(); }

  HRESULT GetLimit(int subType, Parameter** result) override;
  HRESULT GetSwitch(std::uint32_t mask, VARIANT_BOOL* value) override;
  HRESULT SetSwitch(std::uint32_t mask, VARIANT_BOOL value) override;
};
