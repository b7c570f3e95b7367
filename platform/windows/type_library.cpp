/*
 * Reads interface descriptions from type library files, either afresh or through a map of
 * libraries that are held until the process ends.
 */
#include "platform/type_library.h"

#include <map>
#include <mutex>

#include "platform/atl/com_ptr.h"

// OLE shares a library among all who load it, for as long as one of its descriptions is held.
HRESULT LoadTypeInfo(const std::filesystem::path& file, REFIID iid, ITypeInfo** result) {
  CComPtr<ITypeLib> library;
  const HRESULT loaded = LoadTypeLibEx(file.c_str(), REGKIND_NONE, &library);
  return FAILED(loaded) ? loaded : library->GetTypeInfoOfGuid(iid, result);
}

HRESULT LoadKeptTypeInfo(const std::filesystem::path& file, REFIID iid, ITypeInfo** result) {
  static std::mutex mutex;
  static std::map<std::filesystem::path, CComPtr<ITypeLib>> libraries;
  const std::scoped_lock lock(mutex);
  // The lock covers the loading too, so two threads cannot load one file twice. A failed load
  // leaves a null entry, and the next call tries again.
  CComPtr<ITypeLib>& library = libraries[file];
  if (!library) {
    const HRESULT loaded = LoadTypeLibEx(file.c_str(), REGKIND_NONE, &library);
    if (FAILED(loaded))
      return loaded;
  }
  return library->GetTypeInfoOfGuid(iid, result);
}

HRESULT GetSlotTypeInfo(ITypeInfo& dual, ITypeInfo** result) {
  // The index -1 asks for the interface that is paired with a dual dispatch interface.
  constexpr UINT kOtherHalf = -1;
  HREFTYPE reference = 0;
  const HRESULT found = dual.GetRefTypeOfImplType(kOtherHalf, &reference);
  return FAILED(found) ? found : dual.GetRefTypeInfo(reference, result);
}
