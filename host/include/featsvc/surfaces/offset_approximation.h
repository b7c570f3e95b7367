#pragma once

#include <algorithm>
#include <iterator>
#include <optional>

#include "idl/features/surfaces/thicken.h"

// The client's codes of an offset's approximation, in the order of the values that features keep:
// shells, thickenings and face offsets alike.
inline constexpr LONG kOffsetApproximationCodes[] = {
    kOffsetApproximationType1, kOffsetApproximationType4, kOffsetApproximationType3,
    kOffsetApproximationType2};

// The value kept for a code; none for a code outside the table.
inline std::optional<int> KxOffsetApproximationValue(LONG code) {
  const auto found = std::ranges::find(kOffsetApproximationCodes, code);
  if (found == std::end(kOffsetApproximationCodes)) {
    return std::nullopt;
  }
  return static_cast<int>(found - std::begin(kOffsetApproximationCodes));
}

// The code of a kept value; none for a value outside the table.
inline std::optional<LONG> KxOffsetApproximationCode(int value) {
  if (value < 0 || value >= static_cast<int>(std::size(kOffsetApproximationCodes))) {
    return std::nullopt;
  }
  return kOffsetApproximationCodes[value];
}
