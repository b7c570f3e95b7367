#include "apikit/dispatch.h"

#include "apikit/dispatch/type_catalog.h"
#include "apikit/make_object.h"

namespace KxDispatch {

// The hashed names stay with the type information, which makes a dropped map cheap to load again.
struct NameMap {
  CComPtr<ITypeInfo> names;
};

HRESULT GetImplTypeInfo(REFIID iid, ITypeInfo** result) {
  KX_CLEAR_OUT(result);
  return KxCatchAllocation([&] {
    const CComPtr<ITypeInfo> typeInfo = KxTypeCatalog::Instance().TypeInfoOf(iid);
    return typeInfo ? typeInfo.CopyTo(result) : TYPE_E_ELEMENTNOTFOUND;
  });
}

HRESULT LoadNameMap(ITypeInfo* typeInfo, NameMap*& map) {
  KX_REQUIRE(typeInfo, E_FAIL);
  map = new (std::nothrow) NameMap{typeInfo};
  return map ? S_OK : E_OUTOFMEMORY;
}

void FreeNameMap(NameMap* map) {
  delete map;
}

HRESULT GetIDsOfNames(LPOLESTR* names, UINT count, LCID, DISPID* ids, const NameMap& map) {
  return map.names->GetIDsOfNames(names, count, ids);
}

HRESULT Invoke(DISPID member, REFIID iid, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
               EXCEPINFO* exception, UINT* wrongArgument, ITypeInfo* typeInfo, void* instance,
               IDispatch*, XUnknown*) {
  KX_REQUIRE(typeInfo, E_FAIL);
  KX_REQUIRE(iid == IID_NULL, DISP_E_UNKNOWNINTERFACE);
  return typeInfo->Invoke(instance, member, flags, parameters, result, exception, wrongArgument);
}

}  // namespace KxDispatch
