#pragma once

#include "apikit/occurrence.h"
#include "core/calvora_object.h"
#include "geomlib/forward.h"

struct Companion;
struct ComponentOccurrence;

// An object that is seen either directly or, as a proxy, through an occurrence. A proxy answers
// IKxGeometryProxy, and its type and key come from its native twin; so a class's KeyImpl and the
// like speak only for the object seen directly.
class CKxGeomProxyImpl : public CKxCalvoraObject, public IKxGeometryProxy {
 public:
  CKxGeomProxyImpl(KxObject& owner, IKxComponentOccurrence* occurrence);

  KX_FORWARD_UNKNOWN;

  HRESULT get_ObjectType(GUID* result) override;
  HRESULT get_Key(LONG keyContext, ULONG* size, BYTE** bytes) override;
  HRESULT get_TransientKey(ULONG* result) override;
  HRESULT get_RevisionId(GUID* result) override;
  HRESULT get_NativeObject(REFIID iid, void** result) override;
  HRESULT get_ContainingOccurrence(IKxComponentOccurrence** result) override;

  // Null for an object seen directly.
  IKxComponentOccurrence* Occurrence() const { return occurrence_; }
  bool InContext() const { return Occurrence() != nullptr; }

  // E_FAIL for an object seen directly.
  HRESULT GetContextTransform(ZmGeMatrix3d& transform) const;

  // `CompanionObject` in both its spellings, for the families that KxServe serves from here.
  HRESULT get_CompanionObject(Companion** result) { return GetCompanion(result); }
  HRESULT GetCompanionObject(Companion** result) { return GetCompanion(result); }

 protected:
  HRESULT InternalQueryInterface(REFIID iid, void** result) override;

  // The same object seen directly. By default, what the private factory makes of GetObject's node.
  virtual HRESULT GetNativeObject(IKxReferenceKey** result);

  virtual HRESULT NativeObjectImpl(REFIID iid, void** result);
  virtual HRESULT ContainingOccurrenceImpl(IKxComponentOccurrence** result);

  // The companion of this object, filed under its own type, from the document that sees it.
  HRESULT GetCompanion(Companion** result);

  // The two members of a Proxy interface.
  HRESULT NativeObjectAs(REFIID iid, void** result);
  HRESULT ContainingOccurrenceForClient(ComponentOccurrence** result);

 private:
  CComPtr<IKxReferenceKey> NativeTwin();
  HRESULT ProxyTypeImpl(GUID* result);
  HRESULT ProxyKeyImpl(LONG keyContext, ULONG* size, BYTE** bytes);

  CComPtr<IKxComponentOccurrence> occurrence_;
};
