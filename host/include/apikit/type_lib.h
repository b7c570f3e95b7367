#pragma once

#include <atomic>

#include "apikit/early_return.h"
#include "platform/atl/com_ptr.h"
#include "platform/com.h"
#include "platform/export.h"
#include "platform/interface_id.h"

// The type library that describes every automation interface to clients.
namespace KxTypeLib {

inline constexpr GUID kLibraryId = KxGuid("D98A091D-3A0F-4C3E-B36E-61F62068D488");
inline constexpr wchar_t kLibraryName[] = L"Calvora";
// It lies next to the host, and is found there without registration.
inline constexpr wchar_t kFileName[] = L"calvora.tlb";
inline constexpr WORD kMajorVersion = 1;
inline constexpr WORD kMinorVersion = 0;

// A new reference to the description of an interface; false and null when there is none.
KX_HOST_API bool GetTypeInfo(REFGUID library, REFIID iid, ITypeInfo** result, WORD majorVersion,
                             WORD minorVersion);

// The description of an interface as `GetTypeInfo` hands it out, found once and kept while the
// host is loaded; borrowed. Null when there is none, or memory ran out: the next call tries again.
KX_HOST_API ITypeInfo* KeptTypeInfo(REFIID iid);

// The position of an interface in the library, counted from 1; 0 when it is not there.
KX_HOST_API ULONG IndexOf(REFIID iid);

}  // namespace KxTypeLib

// One interface's public description, for its objects to hand out without a lookup: a static of
// the interface's own, which needs no destructor since the description outlives it.
class KxPublicTypeInfo {
 public:
  HRESULT CopyTo(REFIID iid, ITypeInfo** result) {
    KX_CLEAR_OUT(result);
    ITypeInfo* kept = kept_.load(std::memory_order_acquire);
    if (!kept) {
      kept = KxTypeLib::KeptTypeInfo(iid);
      kept_.store(kept, std::memory_order_release);
    }
    KX_REQUIRE(kept, E_FAIL);
    CComPtr<ITypeInfo> copy(kept);
    *result = copy.Detach();
    return S_OK;
  }

 private:
  std::atomic<ITypeInfo*> kept_ = nullptr;
};
