#include "core/arguments/known_codes.h"

#include <algorithm>

#include "apikit/argument_refusal.h"

HRESULT KxRequireKnownCode(LONG code, std::span<const LONG> codes, std::wstring_view argument) {
  if (std::ranges::find(codes, code) != codes.end()) {
    return S_OK;
  }
  return KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kUnknownCode);
}
