#include "apikit/host_object.h"

#include "apikit/type_lib.h"

namespace KxHostDispatch {

HRESULT GetTypeInfo(REFIID described, ITypeInfo** result) {
  KX_CLEAR_OUT(result);
  const bool found = KxTypeLib::GetTypeInfo(KxTypeLib::kLibraryId, described, result,
                                            KxTypeLib::kMajorVersion, KxTypeLib::kMinorVersion);
  return found ? S_OK : E_FAIL;
}

HRESULT GetIDsOfNames(REFIID described, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) {
  const CComPtr<ITypeInfo> typeInfo = ImplTypeInfo(described);
  KxDispatch::NameMap* map = nullptr;
  int mapCount = 0;
  KX_TRY(KxDispatch::LoadNameMap(typeInfo, map, mapCount));

  const HRESULT result =
      KxDispatch::GetIDsOfNames(names, count, locale, ids, typeInfo, mapCount, map);
  KxDispatch::FreeNameMap(map);
  return result;
}

CComPtr<ITypeInfo> ImplTypeInfo(REFIID described) {
  CComPtr<ITypeInfo> typeInfo;
  KxDispatch::GetImplTypeInfo(described, &typeInfo);
  return typeInfo;
}

}  // namespace KxHostDispatch
