#include "core/object_support.h"

#include "apikit/database.h"
#include "core/not_yet_available.h"

HRESULT XObjectSupport::GetObject(KxObjectHandle* result) {
  KX_CLEAR_OUT(result);
  return S_OK;
}

HRESULT XObjectSupport::GetPathedObject(FBxPathedObject* result) {
  return result ? E_NOTIMPL : E_INVALIDARG;
}

HRESULT XObjectSupport::GetDatabaseInterface(IUnknown** result) {
  KX_CLEAR_OUT(result);
  return KxNotYetAvailable("core");
}

const GUID* XObjectSupport::GetTypeGuid() {
  return &IidOf<IDispatch>();
}

HRESULT XObjectSupport::InternalQueryInterface(REFIID iid, void** result) {
  return KxOffer<_IKxObjectSupport>(this, iid, result) ? S_OK : E_NOINTERFACE;
}
