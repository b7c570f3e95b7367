#include "underlays/dwg/identity.h"

HRESULT CKxDWGPathedIdentity::KeyImpl(LONG, ULONG* size, BYTE** bytes) {
  KX_TRY(ClearKey(size, bytes));
  return E_NOTIMPL;
}

HRESULT CKxDWGPathedIdentity::TransientKeyImpl(ULONG* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = 0;
  return E_NOTIMPL;
}

HRESULT CKxDWGPathedIdentity::GetNativeObject(IKxReferenceKey** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  return E_FAIL;
}
