/*
 * Fills, uses and empties the cache that the objects of one interface share; the name map is built
 * from the type information at the first name lookup.
 */
#include "dispatch/dispatch_cache.h"

#include <utility>

#include "apikit/early_return.h"
#include "apikit/type_lib.h"
#include "platform/atl/com_ptr.h"

void KxDispatchCache::RemovePart() {
  if (--parts_ > 0)
    return;

  // Attach adds no reference, so the one that the cache held is released at the end of this scope.
  CComPtr<ITypeInfo> typeInfo;
  typeInfo.Attach(std::exchange(typeInfo_, nullptr));
  if (nameMap_)
    KxDispatch::FreeNameMap(std::exchange(nameMap_, nullptr));
}

ITypeInfo* KxDispatchCache::LoadFromTypeLibrary(REFIID described) {
  KxGetPublicTypeInfo(described, &typeInfo_);
  return typeInfo_;
}

ITypeInfo* KxDispatchCache::LoadImplementation(REFIID described) {
  KxDispatch::GetImplTypeInfo(described, &typeInfo_);
  return typeInfo_;
}

// The type information must be loaded before this is called; XDispatchT does so on the line before
// its call.
HRESULT KxDispatchCache::GetIDsOfNames(LPOLESTR* names, UINT count, LCID locale, DISPID* ids) {
  if (!nameMap_)
    KX_TRY(KxDispatch::LoadNameMap(typeInfo_, nameMap_));
  return KxDispatch::GetIDsOfNames(names, count, locale, ids, *nameMap_);
}

HRESULT KxGetPublicTypeInfo(REFIID described, ITypeInfo** result) {
  KX_CLEAR_OUT(result);
  KxTypeLib::GetTypeInfo(KxTypeLib::kLibraryId, described, result, KxTypeLib::kMajorVersion,
                         KxTypeLib::kMinorVersion);
  return *result ? S_OK : E_FAIL;
}
