#include "apikit/type_lib.h"

#include <mutex>
#include <unordered_map>

#include "apikit/dispatch/type_catalog.h"
#include "apikit/make_object.h"
#include "platform/atl/com_ptr.h"
#include "platform/shared_library.h"
#include "platform/type_library.h"

namespace {

// The descriptions in the library file, each found once and kept while the host is loaded, so that
// a script's `TypeName` of an object costs no lookup in the file.
class KeptDescriptions {
 public:
  static KeptDescriptions& Instance() {
    static KeptDescriptions kept;
    return kept;
  }

  // Borrowed; null when the file cannot be read or does not describe the interface.
  ITypeInfo* Find(REFIID iid) {
    const std::scoped_lock lock(mutex_);
    if (const auto found = descriptions_.find(iid); found != descriptions_.end())
      return found->second;
    const auto file = ThisModulePath().replace_filename(KxTypeLib::kFileName);
    CComPtr<ITypeInfo> described;
    if (FAILED(LoadKeptTypeInfo(file, iid, &described)))
      return nullptr;
    return descriptions_.emplace(iid, described).first->second;
  }

 private:
  struct IdHash {
    size_t operator()(REFIID iid) const { return iid.Data1; }
  };

  std::mutex mutex_;
  std::unordered_map<IID, CComPtr<ITypeInfo>, IdHash> descriptions_;
};

}  // namespace

namespace KxTypeLib {

bool GetTypeInfo(REFGUID library, REFIID iid, ITypeInfo** result, WORD majorVersion,
                 WORD minorVersion) {
  if (!result)
    return false;
  *result = nullptr;
  if (library != kLibraryId || majorVersion != kMajorVersion || minorVersion > kMinorVersion)
    return false;
  ITypeInfo* found = nullptr;
  KxCatchAllocation([&] {
    if constexpr (kHasTypeLibraryFiles)
      found = KeptDescriptions::Instance().Find(iid);
    else
      found = KxTypeCatalog::Instance().TypeInfoOf(iid);
    return S_OK;
  });
  CComPtr<ITypeInfo> handed(found);
  *result = handed.Detach();
  return *result != nullptr;
}

ULONG IndexOf(REFIID iid) {
  const auto position = KxTypeCatalog::Instance().PositionOf(iid);
  return position ? static_cast<ULONG>(*position + 1) : 0;
}

}  // namespace KxTypeLib
