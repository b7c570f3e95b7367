#pragma once

#include <cmath>
#include <string_view>

#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"

#include "geomlib/angle.h"

// E_INVALIDARG, naming `argument`, for an angle that no arc turns, either way: an arc turns more
// than nothing and less than a full turn.
inline HRESULT KxRequireArcSweep(double angle, std::wstring_view argument) {
  using enum KxArgumentFault;
  KX_REQUIRE(!std::isnan(angle), KxRefuseArgument(E_INVALIDARG, argument, kNotFinite));
  KX_REQUIRE(std::abs(angle) > 0 && std::abs(angle) < kTwoPi,
             KxRefuseArgument(E_INVALIDARG, argument, kOutOfRange, L"not 0, less than a turn"));
  return S_OK;
}

// E_INVALIDARG, naming `argument`, for an angle at which no arc can start: one that is no finite
// number.
inline HRESULT KxRequireFiniteAngle(double angle, std::wstring_view argument) {
  KX_REQUIRE(std::isfinite(angle),
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotFinite));
  return S_OK;
}
