#pragma once

#include "core/geom_proxy.h"

// What a drawing's entities and segments are as objects of the model: no object of the store, so
// no key of their own, and no native twin apart from themselves. Their pathed object is their
// identity.
class CKxDWGPathedIdentity : public CKxGeomProxyImpl {
 public:
  using CKxGeomProxyImpl::CKxGeomProxyImpl;

 protected:
  HRESULT KeyImpl(LONG keyContext, ULONG* size, BYTE** bytes) override;
  HRESULT TransientKeyImpl(ULONG* result) override;
  HRESULT GetNativeObject(IKxReferenceKey** result) override;
};
