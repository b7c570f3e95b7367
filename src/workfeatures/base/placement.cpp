/*
 * Reports the first false entry of `given` under the name at the same position, so both spans must
 * follow the same order.
 */
#include "workfeatures/base/placement.h"

#include <algorithm>

#include "apikit/argument_refusal.h"

HRESULT KxRequireGivenAt(std::span<const bool> given, KxArgumentNames names) {
  const auto missing = std::ranges::find(given, false);
  if (missing == given.end()) {
    return S_OK;
  }
  const auto position = static_cast<std::size_t>(missing - given.begin());
  // Where `names` is the shorter span, the refusal carries an empty name.
  const std::wstring_view name = position < names.size() ? names[position] : std::wstring_view();
  return KxRefuseArgument(E_INVALIDARG, name, KxArgumentFault::kNotGiven);
}
