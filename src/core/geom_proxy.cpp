/*
 * Serves an object that is seen directly or through an occurrence, and `occurrence_` alone decides
 * which. Seen directly, it leaves type, keys and revision to `CKxCalvoraObject`. As a proxy it
 * runs its own bodies under `KxGuardWithoutSlot`: type and key start from the native twin, which
 * `NativeTwin` gets through the virtual `GetNativeObject`, while transient key and revision are
 * not implemented.
 */
#include "core/geom_proxy.h"

#include "apikit/database.h"
#include "apikit/keys.h"
#include "core/companion.h"
#include "core/factory/private_factory.h"
#include "core/guard.h"
#include "core/stock_members.h"
#include "idl/components.h"

CKxGeomProxyImpl::CKxGeomProxyImpl(KxObject& owner, IKxComponentOccurrence* occurrence)
    : CKxCalvoraObject(owner), occurrence_(occurrence) {}

HRESULT CKxGeomProxyImpl::get_ObjectType(GUID* result) {
  if (!InContext())
    return CKxCalvoraObject::get_ObjectType(result);
  return KxGuardWithoutSlot(*this, "get_ObjectType", [&] { return ProxyTypeImpl(result); });
}

HRESULT CKxGeomProxyImpl::get_Key(LONG keyContext, ULONG* size, BYTE** bytes) {
  if (!InContext())
    return CKxCalvoraObject::get_Key(keyContext, size, bytes);
  return KxGuardWithoutSlot(*this, "get_Key",
                            [&] { return ProxyKeyImpl(keyContext, size, bytes); });
}

HRESULT CKxGeomProxyImpl::get_TransientKey(ULONG* result) {
  if (!InContext())
    return CKxCalvoraObject::get_TransientKey(result);
  return KxGuardWithoutSlot(*this, "get_TransientKey", KxNotImplemented);
}

HRESULT CKxGeomProxyImpl::get_RevisionId(GUID* result) {
  if (!InContext())
    return CKxCalvoraObject::get_RevisionId(result);
  return KxGuardWithoutSlot(*this, "get_RevisionId", KxNotImplemented);
}

// Does not ask `InContext`: an object seen directly takes the same way through its node.
HRESULT CKxGeomProxyImpl::get_NativeObject(REFIID iid, void** result) {
  return KxGuardWithoutSlot(*this, "get_NativeObject",
                            [&] { return NativeObjectImpl(iid, result); });
}

HRESULT CKxGeomProxyImpl::get_ContainingOccurrence(IKxComponentOccurrence** result) {
  return KxGuardWithoutSlot(*this, "get_ContainingOccurrence",
                            [&] { return ContainingOccurrenceImpl(result); });
}

HRESULT CKxGeomProxyImpl::GetContextTransform(ZmGeMatrix3d& transform) const {
  KX_REQUIRE(occurrence_, E_FAIL);
  return occurrence_->GetTransform(&transform);
}

HRESULT CKxGeomProxyImpl::InternalQueryInterface(REFIID iid, void** result) {
  // The proxy interface is offered only in context, so a client can tell a proxy by querying for
  // it. Every other request, and this one on an object seen directly, goes to the base class.
  if (InContext() && KxOffer<IKxGeometryProxy>(this, iid, result))
    return S_OK;
  return CKxCalvoraObject::InternalQueryInterface(iid, result);
}

HRESULT CKxGeomProxyImpl::GetNativeObject(IKxReferenceKey** result) {
  KX_CLEAR_OUT(result);
  // The twin is made from the model node, without the occurrence, which is what makes it the
  // object seen directly. No node or no factory gives E_FAIL.
  RSeIDed* node = FindNode();
  KX_REQUIRE(node && Factory(), E_FAIL);
  return Factory()->GetObjectFromRef(node, KX_IID_AND_OUT(result));
}

HRESULT CKxGeomProxyImpl::NativeObjectImpl(REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(NativeTwin(), iid, result);
}

HRESULT CKxGeomProxyImpl::ContainingOccurrenceImpl(IKxComponentOccurrence** result) {
  return KxHandOut(occurrence_, result);
}

HRESULT CKxGeomProxyImpl::GetCompanion(Companion** result) {
  // Both helpers are given the object as `IKxGeometryProxy`, even when it is seen directly and
  // would not answer a query for that interface.
  IKxGeometryProxy* const self = this;
  return InContext() ? KxGetCompanionObjectByPath(self, Occurrence(), kOwnTypeCode, result)
                     : KxGetCompanionObject(self, Factory(), kOwnTypeCode, result);
}

HRESULT CKxGeomProxyImpl::NativeObjectAs(REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  // Goes through the public member, so the call is guarded and an override of `NativeObjectImpl`
  // takes effect.
  return get_NativeObject(iid, result);
}

HRESULT CKxGeomProxyImpl::ContainingOccurrenceForClient(ComponentOccurrence** result) {
  KX_CLEAR_OUT(result);
  CComPtr<IKxComponentOccurrence> occurrence;
  // Fetched as the internal interface first and then handed out as the client's
  // `ComponentOccurrence`.
  KX_TRY(get_ContainingOccurrence(&occurrence));
  return KxHandOut(occurrence, result);
}

// Drops the failure code and answers null instead, so callers must test the pointer.
// `ProxyTypeImpl` and `ProxyKeyImpl` turn null into E_FAIL, whatever the reason was. Nothing is
// cached: each call asks `GetNativeObject` again.
CComPtr<IKxReferenceKey> CKxGeomProxyImpl::NativeTwin() {
  CComPtr<IKxReferenceKey> twin;
  return SUCCEEDED(GetNativeObject(&twin)) ? twin : nullptr;
}

HRESULT CKxGeomProxyImpl::ProxyTypeImpl(GUID* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  const CComPtr<IKxReferenceKey> twin = NativeTwin();
  KX_REQUIRE(twin, E_FAIL);
  return twin->get_ObjectType(result);
}

// Reached only from `get_Key` once `InContext` holds, which is why `occurrence_` is used without a
// test.
HRESULT CKxGeomProxyImpl::ProxyKeyImpl(LONG keyContext, ULONG* size, BYTE** bytes) {
  KX_TRY(ClearKey(size, bytes));
  const CComPtr<IKxReferenceKey> twin = NativeTwin();
  KX_REQUIRE(twin, E_FAIL);

  CComPtr<IKxDatabase> assembly;
  IKxKeyService* keys = nullptr;
  // The key comes from the key service of the occurrence's context document, since it has to name
  // the twin and the occurrence together.
  KX_TRY(occurrence_->GetContextDocument(KX_IID_AND_OUT(&assembly)));
  KX_TRY(assembly->GetKeyService(&keys));
  return keys->MakeProxyKey(keyContext, twin, occurrence_, size, bytes);
}
