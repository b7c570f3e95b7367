#pragma once

#include <cstdint>

#include "platform/export.h"

// The part representation in which the API works.
using UTxPartRepID = std::uint32_t;

inline constexpr UTxPartRepID kNoPartRepID = 0;
inline constexpr UTxPartRepID kFlatPatternRepID = 1;

namespace UTxUtil {

KX_HOST_API UTxPartRepID GetPartRepID();
KX_HOST_API void SetPartRepID(UTxPartRepID id);

}  // namespace UTxUtil
