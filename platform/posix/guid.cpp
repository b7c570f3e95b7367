/*
 * Defines the interface identifiers and converts class identifiers to and from braced text.
 */
#include <algorithm>
#include <cwchar>
#include <optional>
#include <string_view>

#include "platform/com.h"
#include "platform/interface_id.h"

const IID IID_IUnknown = IidOf<IUnknown>();
const IID IID_IDispatch = IidOf<IDispatch>();
const IID IID_IClassFactory = IidOf<IClassFactory>();
const IID IID_IEnumUnknown = IidOf<IEnumUnknown>();
const IID IID_IEnumVARIANT = IidOf<IEnumVARIANT>();

HRESULT CLSIDFromString(LPCOLESTR text, CLSID* clsid) {
  if (!clsid) {
    return E_INVALIDARG;
  }
  *clsid = CLSID_NULL;
  if (!text) {
    return S_OK;
  }
  const std::wstring_view braced = text;
  // Passing both tests takes at least two characters, as a lone brace fails one of them, so the
  // subtraction below cannot wrap.
  if (!braced.starts_with(L'{') || !braced.ends_with(L'}')) {
    return CO_E_CLASSSTRING;
  }
  const std::optional<GUID> guid = ParseGuid(braced.substr(1, braced.size() - 2));
  *clsid = guid.value_or(CLSID_NULL);
  return guid ? S_OK : CO_E_CLASSSTRING;
}

int StringFromGUID2(REFGUID guid, LPOLESTR text, int capacity) {
  const unsigned char* tail = guid.Data4;
  // A negative capacity counts as 0, as it would otherwise convert to a huge size. The text has 38
  // characters, so a capacity of 39 is the least that succeeds, and the result is then 39.
  const int length = std::swprintf(text, std::max(capacity, 0),
                                   L"{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                                   guid.Data1, guid.Data2, guid.Data3, tail[0], tail[1], tail[2],
                                   tail[3], tail[4], tail[5], tail[6], tail[7]);
  return length < 0 ? 0 : length + 1;
}
