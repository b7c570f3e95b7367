#pragma once

#include "core/object.h"
#include "core/stock_members.h"
#include "dispatch/x_dispatch.h"

// An automation object: `Base` (KxObject or a class derived from it) with its dual interfaces.
// It answers those, the ones that they extend, and what `Base` answers; `Primary` is its IDispatch.
//
// The members that most interfaces have are here in both their spellings, none marked `override`:
// those that the interface declares become overrides, and the rest are never instantiated.
template <class Base, class Primary, class... Others>
class KxAutomation : public Base, public XDispatchT3<Primary>, public XDispatchT3<Others>... {
 public:
  using Base::Base;

  KX_FORWARD_UNKNOWN;

  const IID& PrimaryType() const override { return IidOf<Primary>(); }

  HRESULT Type(LONG* type) { return KxGetValue(this->TypeCode(), type); }
  HRESULT get_Type(LONG* type) { return KxGetValue(this->TypeCode(), type); }

  HRESULT Application(IDispatch** result) { return KxGetApplication(result); }
  HRESULT get_Application(IDispatch** result) { return KxGetApplication(result); }

  HRESULT GetReferenceKey(SAFEARRAY** key, LONG keyContext) {
    return KxGetReferenceKey(*this, key, keyContext);
  }

 protected:
  HRESULT InternalQueryInterface(REFIID iid, void** result) override {
    if (Offer<Primary>(iid, result) || (Offer<Others>(iid, result) || ...))
      return S_OK;
    return Base::InternalQueryInterface(iid, result);
  }

  XUnknown* GetXUnknown() final { return this; }

  template <class Interface>
  bool Offer(REFIID iid, void** result) {
    return KxOffer<Interface>(static_cast<XDispatchT3<Interface>*>(this), iid, result);
  }
};
