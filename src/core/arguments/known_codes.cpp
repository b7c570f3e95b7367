#include "core/arguments/known_codes.h"

#include <algorithm>
#include <string>

#include "apikit/call_boundary.h"

HRESULT KxRequireKnownCode(LONG code, std::span<const LONG> codes, std::wstring_view argument) {
  if (std::ranges::find(codes, code) != codes.end()) {
    return S_OK;
  }
  return KxFailBecause(E_INVALIDARG, std::wstring(argument) + L" is an unknown code");
}
