#pragma once

#include "platform/com.h"

namespace Kx3daUtil {

// A failure that is not for want of memory becomes `refused`; exhausted memory stays as it is, so
// that the client sees the call may go through when tried again.
inline HRESULT ExhaustionOr(HRESULT result, HRESULT refused) {
  return SUCCEEDED(result) || result == E_OUTOFMEMORY ? result : refused;
}

}  // namespace Kx3daUtil
