#pragma once

#include "platform/com.h"

// Told from E_NOTIMPL, with which a finished member refuses for good.
inline constexpr HRESULT KX_E_NOT_YET_AVAILABLE = static_cast<HRESULT>(0x80040FFF);

// The answer of a branch that needs an area which the library does not have yet. The name is
// there for whoever builds that area to search for.
constexpr HRESULT KxNotYetAvailable(const char* /*area*/) {
  return KX_E_NOT_YET_AVAILABLE;
}
