#pragma once

#include <numbers>
#include <vector>

#include "platform/atl/com_safe_array.h"
#include "platform/atl/com_variant.h"
#include "support/results.h"

// The volume of the pin that the patterns' parts stand on the plate: radius 0.5, 2 high.
inline constexpr double kPin = std::numbers::pi * 0.25 * 2;

// An array of element indices, as a client passes it.
inline CComVariant Indices(std::vector<LONG> indices) {
  CComSafeArray<LONG> array;
  EXPECT_OK(array.Assign(indices));
  CComVariant held;
  held.vt = VT_ARRAY | VT_I4;
  held.parray = array.Detach();
  return held;
}
