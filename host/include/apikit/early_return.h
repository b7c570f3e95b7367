#pragma once

#include "platform/com.h"

// Returns the result of `call` when that is a failure.
#define KX_TRY(...)                                               \
  do {                                                            \
    if (const HRESULT kxResult = (__VA_ARGS__); FAILED(kxResult)) \
      return kxResult;                                            \
  } while (false)

// Returns `result` unless `condition` holds.
#define KX_REQUIRE(condition, result) \
  do {                                \
    if (!(condition))                 \
      return (result);                \
  } while (false)

// Refuses a null out pointer, and clears any other.
#define KX_CLEAR_OUT(out)          \
  do {                             \
    KX_REQUIRE(out, E_INVALIDARG); \
    *(out) = {};                   \
  } while (false)

// What a step whose failure is not reported leaves to report: exhausted memory alone.
inline HRESULT KxOnlyExhaustion(HRESULT result) {
  return result == E_OUTOFMEMORY ? result : S_OK;
}
