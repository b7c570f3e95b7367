#include "apikit/type_lib.h"

#include "apikit/dispatch.h"
#include "apikit/dispatch/type_catalog.h"
#include "platform/shared_library.h"
#include "platform/type_library.h"

namespace KxTypeLib {

bool GetTypeInfo(REFGUID library, REFIID iid, ITypeInfo** result, WORD majorVersion,
                 WORD minorVersion) {
  if (!result)
    return false;
  *result = nullptr;
  if (library != kLibraryId || majorVersion != kMajorVersion || minorVersion > kMinorVersion)
    return false;

  if constexpr (kHasTypeLibraryFiles)
    return SUCCEEDED(LoadTypeInfo(ThisModulePath().replace_filename(kFileName), iid, result));
  else
    return SUCCEEDED(KxDispatch::GetImplTypeInfo(iid, result));
}

ULONG IndexOf(REFIID iid) {
  const auto position = KxTypeCatalog::Instance().PositionOf(iid);
  return position ? static_cast<ULONG>(*position + 1) : 0;
}

}  // namespace KxTypeLib
