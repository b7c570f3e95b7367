#include "core/object_support.h"

#include "apikit/database.h"
#include "objpaths/pathed_object.h"

HRESULT XObjectSupport::GetObject(KxObjectHandle* result) {
  KX_CLEAR_OUT(result);
  return S_OK;
}

HRESULT XObjectSupport::GetPathedObject(FBxPathedObject* result) {
  return result ? E_NOTIMPL : E_INVALIDARG;
}

HRESULT XObjectSupport::GetDatabaseInterface(IUnknown** result) {
  KX_CLEAR_OUT(result);
  FBxPathedObject object;
  KX_REQUIRE(SUCCEEDED(GetPathedObject(&object)), E_FAIL);

  const CComPtr<IKxDatabase> database = KxQueryDocument<IKxDatabase>(object.Database());
  KX_REQUIRE(database, E_FAIL);
  return database.CopyTo(result);
}

const GUID* XObjectSupport::GetTypeGuid() {
  return &IidOf<IDispatch>();
}

HRESULT XObjectSupport::InternalQueryInterface(REFIID iid, void** result) {
  if (KxOffer<_IKxObjectSupport>(this, iid, result))
    return S_OK;
  return KxObject::InternalQueryInterface(iid, result);
}
