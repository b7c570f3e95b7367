#pragma once

#include <vector>

#include "platform/com.h"

namespace Kx3daUtil {

// The greatest index that a datum target may have.
inline constexpr LONG kLastDatumTargetIndex = 65535;

// One index for each of `count` targets, for a datum's targets or a builder's: the array's
// values in order as far as they go, then 0; each 0 then becomes the smallest index from 1 up,
// past the one given before, that the list does not hold. E_INVALIDARG for no array, or for a
// value outside 0 to 65535 (which nothing is to be edited with); E_FAIL for an array of another
// type than VT_I4 or of more than one dimension.
HRESULT FillTargetIndices(std::vector<long>& indices, SAFEARRAY* values, LONG count);

}  // namespace Kx3daUtil
