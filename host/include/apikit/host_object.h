#pragma once

#include <type_traits>

#include "apikit/dispatch.h"
#include "apikit/make_object.h"
#include "apikit/x_unknown.h"
#include "platform/boundary.h"

// IDispatch for the host's own objects, which keep nothing between calls.
namespace KxHostDispatch {

KX_HOST_API HRESULT GetTypeInfo(REFIID described, ITypeInfo** result);
KX_HOST_API HRESULT GetIDsOfNames(REFIID described, LPOLESTR* names, UINT count, LCID locale,
                                  DISPID* ids);
KX_HOST_API CComPtr<ITypeInfo> ImplTypeInfo(REFIID described);

}  // namespace KxHostDispatch

// One interface of a host object; a dual one gets its IDispatch here.
template <class Interface>
class KxHostPart : public KxBoundary<Interface> {};

template <class Interface>
requires std::is_base_of_v<IDispatch, Interface>
class KxHostPart<Interface> : public KxBoundary<Interface> {
 public:
  HRESULT GetTypeInfoCount(UINT* count) override {
    KX_CLEAR_OUT(count);
    *count = 1;
    return S_OK;
  }

  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo** result) override {
    return KxHostDispatch::GetTypeInfo(IidOf<Interface>(), result);
  }

  HRESULT GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override {
    return KxHostDispatch::GetIDsOfNames(IidOf<Interface>(), names, count, locale, ids);
  }

  HRESULT Invoke(DISPID member, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,
                 VARIANT* result, EXCEPINFO* exception, UINT* wrongArgument) override {
    Interface* const part = this;
    return KxDispatch::Invoke(member, iid, locale, flags, parameters, result, exception,
                              wrongArgument, KxHostDispatch::ImplTypeInfo(IidOf<Interface>()), part,
                              part, GetXUnknown());
  }

 protected:
  virtual XUnknown* GetXUnknown() = 0;
};

// A COM object of the host. It answers the listed interfaces and those that they extend; the
// first that fits wins, so the first dual one is the object's IDispatch.
template <class Primary, class... Others>
class KxHostObject : public XUnknown, public KxHostPart<Primary>, public KxHostPart<Others>... {
 public:
  KX_FORWARD_UNKNOWN;

  const IID& PrimaryType() const override { return IidOf<Primary>(); }

 protected:
  HRESULT InternalQueryInterface(REFIID iid, void** result) override {
    return Offer<Primary>(iid, result) || (Offer<Others>(iid, result) || ...) ? S_OK
                                                                              : E_NOINTERFACE;
  }

  // Overrides the member of each dual part, if there is any.
  virtual XUnknown* GetXUnknown() { return this; }

 private:
  template <class Interface>
  bool Offer(REFIID iid, void** result) {
    return KxOffer<Interface>(static_cast<KxHostPart<Interface>*>(this), iid, result);
  }
};
