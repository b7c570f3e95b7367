#pragma once

#include "apikit/make_object.h"
#include "dispatch/dispatch_cache.h"
#include "platform/boundary.h"

// The IDispatch half of one automation interface, described by the type library.
template <class Interface, class Described = Interface>
class XDispatchT : public KxBoundary<Interface> {
 public:
  // None is marked `override`, since an empty interface has no IDispatch to override.
  HRESULT GetTypeInfoCount(UINT* count) {
    KX_CLEAR_OUT(count);
    *count = 1;
    return S_OK;
  }

  HRESULT GetTypeInfo(UINT /*index*/, LCID, ITypeInfo** result) {
    return GetInterfaceTypeInfo(result);
  }

  HRESULT GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) {
    GetCachedTypeInfo();
    return cache_.GetIDsOfNames(names, count, locale, ids);
  }

  HRESULT Invoke(DISPID member, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,
                 VARIANT* result, EXCEPINFO* exception, UINT* wrongArgument) {
    return KxDispatch::Invoke(member, iid, locale, flags, parameters, result, exception,
                              wrongArgument, GetCachedTypeInfo(), GetInvokeInstance(), this,
                              GetXUnknown());
  }

 protected:
  XDispatchT() { cache_.AddPart(); }
  ~XDispatchT() { cache_.RemovePart(); }

  virtual void* GetInvokeInstance() = 0;

  // The type information on which lookup and invocation run; borrowed.
  virtual ITypeInfo* GetCachedTypeInfo() {
    return cache_.TypeInfo() ? cache_.TypeInfo() : cache_.LoadFromTypeLibrary(IidOf<Described>());
  }

  // The type information that clients get.
  virtual HRESULT GetInterfaceTypeInfo(ITypeInfo** result) {
    return KxHandOut(GetCachedTypeInfo(), result);
  }

  virtual XUnknown* GetXUnknown() { return nullptr; }

  static constinit inline KxDispatchCache cache_;
};

// The form that classes use: calls run on the host's own description of the interface, which is
// much faster than the type library's, and clients still get the public one.
template <class Interface>
class XDispatchT3 : public XDispatchT<Interface, Interface> {
 protected:
  void* GetInvokeInstance() final { return static_cast<Interface*>(this); }

  ITypeInfo* GetCachedTypeInfo() final {
    KxDispatchCache& cache = this->cache_;
    return cache.TypeInfo() ? cache.TypeInfo() : cache.LoadImplementation(IidOf<Interface>());
  }

  // Nothing is kept here: each call asks the type library, which keeps what it loaded.
  HRESULT GetInterfaceTypeInfo(ITypeInfo** result) final {
    return KxGetPublicTypeInfo(IidOf<Interface>(), result);
  }
};
