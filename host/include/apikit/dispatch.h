#pragma once

#include "platform/com.h"
#include "platform/export.h"

class XUnknown;

// Late binding: name lookup and invocation for any automation interface.
namespace KxDispatch {

// The member names of one interface, ready for lookup.
struct NameMap;

// A new reference to the type information on which lookup and invocation run.
KX_HOST_API HRESULT GetImplTypeInfo(REFIID iid, ITypeInfo** result);

// The caller owns the map, and gives it back with FreeNameMap.
KX_HOST_API HRESULT LoadNameMap(ITypeInfo* typeInfo, NameMap*& map);
KX_HOST_API void FreeNameMap(NameMap* map);

KX_HOST_API HRESULT GetIDsOfNames(LPOLESTR* names, UINT nameCount, LCID locale, DISPID* ids,
                                  const NameMap& map);

KX_HOST_API HRESULT Invoke(DISPID member, REFIID iid, LCID locale, WORD flags,
                           DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                           UINT* wrongArgument, ITypeInfo* typeInfo, void* instance,
                           IDispatch* dispatch, XUnknown* owner);

}  // namespace KxDispatch
