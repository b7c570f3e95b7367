#include "apikit/host_object.h"

#include "apikit/type_lib.h"

namespace KxHostDispatch {

HRESULT GetTypeInfo(REFIID described, ITypeInfo** result) {
  KX_CLEAR_OUT(result);
  const bool found = KxTypeLib::GetTypeInfo(KxTypeLib::kLibraryId, described, result,
                                            KxTypeLib::kMajorVersion, KxTypeLib::kMinorVersion);
  return found ? S_OK : E_FAIL;
}

HRESULT GetIDsOfNames(REFIID described, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  const CComPtr<ITypeInfo> typeInfo = ImplTypeInfo(described);
  return typeInfo ? typeInfo->GetIDsOfNames(names, count, ids) : E_FAIL;
}

CComPtr<ITypeInfo> ImplTypeInfo(REFIID described) {
  CComPtr<ITypeInfo> typeInfo;
  KxDispatch::GetImplTypeInfo(described, &typeInfo);
  return typeInfo;
}

}  // namespace KxHostDispatch
