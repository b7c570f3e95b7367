#pragma once

#include <cmath>
#include <string_view>

#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"

#include "geomlib/angle.h"
#include "geomlib/tolerance.h"

// E_INVALIDARG, naming `argument`, for an angle that no arc turns, either way: an arc turns more
// than nothing and less than a full turn.
inline HRESULT KxRequireArcSweep(double angle, std::wstring_view argument) {
  using enum KxArgumentFault;
  KX_REQUIRE(!std::isnan(angle), KxRefuseArgument(E_INVALIDARG, argument, kNotFinite));
  // Less would be no sweep to the geometry, whose arcs are told apart by that tolerance.
  KX_REQUIRE(ZmGeIsSize(std::abs(angle)) && std::abs(angle) < kTwoPi,
             KxRefuseArgument(E_INVALIDARG, argument, kOutOfRange,
                              L"more than 1e-10 and less than a turn, either way"));
  return S_OK;
}

// E_INVALIDARG, naming `argument`, for an angle at which no arc can start: one that is no finite
// number.
inline HRESULT KxRequireFiniteAngle(double angle, std::wstring_view argument) {
  KX_REQUIRE(std::isfinite(angle),
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotFinite));
  return S_OK;
}
