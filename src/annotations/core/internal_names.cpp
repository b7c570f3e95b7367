/*
 * Lets a client choose an annotation's internal name: the options must first switch drawing off,
 * and only then is the name parsed as a GUID.
 */
#include "annotations/core/internal_names.h"

#include <string>

#include "basekit/guid.h"
#include "core/arguments/variants.h"
#include "idl/collections.h"
#include "platform/atl/com_ptr.h"
#include "platform/atl/com_variant.h"

namespace {

constexpr wchar_t kGenerateInternalName[] = L"GenerateInternalName";

// Whether the client's options hold "GenerateInternalName" set to False.
bool ForbidsDrawnId(const VARIANT& options) {
  CComPtr<NameValueMap> map;
  if (FAILED(KxReadOptional(options, map)) || !map) {
    return false;
  }
  CComVariant value;
  bool generate = true;
  return SUCCEEDED(map->get_Item(CComVariant(kGenerateInternalName), &value)) &&
         SUCCEEDED(KxConvertVariant(value, generate)) && !generate;
}

}  // namespace

namespace Kx3daUtil {

bool GetSuppliedInternalName(const VARIANT& options, const VARIANT& name, UTxGUID& id) {
  std::wstring text;
  GUID parsed{};
  // Both conditions count: without the option set to False even a well-formed GUID is ignored. The
  // GUID is parsed into a local, so id changes only on success.
  if (!ForbidsDrawnId(options) || FAILED(KxReadOptional(name, text)) ||
      FAILED(CLSIDFromString(text.c_str(), &parsed))) {
    return false;
  }
  id = parsed;
  return true;
}

}  // namespace Kx3daUtil
