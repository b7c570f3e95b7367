#pragma once

#include <string_view>

#include <string>

#include "core/automation.h"
#include "features/base/feature_owner.h"
#include "idl/features/placed/clearance.h"
#include "platform/atl/com_bstr.h"

class RDxClearanceAttribute;

// Which kind of feature a clearance belongs to, which decides what its parent answers.
enum class KxClearanceOwner { kHole, kSlot };

// The fastener of an existing hole or slot, read from its clearance attribute and chosen again
// through the host. It keeps its feature alive while clients hold it.
class CKxHoleClearanceInfo final : public KxAutomation<KxObject, HoleClearanceInfo> {
 public:
  CKxHoleClearanceInfo(const KxFeatureOwner& owner, KxClearanceOwner kind);

  LONG TypeCode() const override { return kHoleClearanceInfoObject; }

  KX_MEMBERS(HoleClearanceInfo);

 protected:
  // Another interface is refused with E_FAIL.
  HRESULT InternalQueryInterface(REFIID iid, void** result) override;

 private:
  // E_FAIL for a feature that is no clearance.
  HRESULT GetAttribute(const RDxClearanceAttribute*& attribute) const;
  HRESULT GetText(const std::wstring& (RDxClearanceAttribute::*text)() const, BSTR* result) const;

  KxFeatureOwner owner_;
  KxClearanceOwner kind_;
};

// A fastener chosen for a hole or slot not yet made.
class CKxTransientHoleClearanceInfo final : public KxAutomation<KxObject, HoleClearanceInfo> {
 public:
  CKxTransientHoleClearanceInfo(KxOwner owner, BSTR standard, BSTR fastenerType, BSTR size,
                                LONG fit);

  LONG TypeCode() const override { return kHoleClearanceInfoObject; }

  KX_MEMBERS(HoleClearanceInfo);

  // For the makers of slots.
  const CComBSTR& Standard() const { return standard_; }
  const CComBSTR& FastenerType() const { return fastenerType_; }
  const CComBSTR& Size() const { return size_; }
  LONG Fit() const { return fit_; }

 protected:
  HRESULT InternalQueryInterface(REFIID iid, void** result) override;

 private:
  CComBSTR standard_;
  CComBSTR fastenerType_;
  CComBSTR size_;
  LONG fit_;
};

// A fit that a client passes, as its place among the host's fits: E_INVALIDARG, naming the
// argument, for a code that is no HoleClearanceFitTypeEnum.
HRESULT KxReadFitType(LONG fit, int& internalFit, std::wstring_view argument = L"fit");

// The fit that a member takes as a VARIANT, which every member reads alike: one left out gives
// `fallback`; else it is a 32-bit integer, kept as given. Only what sets a feature's fastener
// reads it as one of the host's fits (`KxReadFitType`).
HRESULT KxReadFitCode(const VARIANT& fit, LONG fallback, LONG& code);

// E_INVALIDARG, naming the first that is, when the standard, the fastener type or the size is
// null or empty.
HRESULT KxRequireClearanceTexts(BSTR standard, BSTR fastenerType, BSTR size);
