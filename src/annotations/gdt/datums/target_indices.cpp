/*
 * Turns a client's array of target indices into a full list with one index per target, filling the
 * gaps with free numbers. The work is done on a local list that is moved out only at the end, so a
 * refused array leaves the caller's list empty, not half filled.
 */
#include "annotations/gdt/datums/target_indices.h"

#include <algorithm>
#include <set>

#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"

namespace Kx3daUtil {

HRESULT FillTargetIndices(std::vector<long>& indices, SAFEARRAY* values, LONG count) {
  indices.clear();
  // The indices are the sole argument of the setter that writes them.
  KX_REQUIRE(values, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven));
  VARTYPE type = VT_EMPTY;
  const auto refuse = [] {
    return KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kWrongType,
                            L"an array of one dimension of Longs");
  };
  KX_REQUIRE(SUCCEEDED(SafeArrayGetVartype(values, &type)) && type == VT_I4, refuse());
  KX_REQUIRE(SafeArrayGetDim(values) == 1, refuse());
  LONG lower = 0;
  LONG upper = -1;
  KX_REQUIRE(SUCCEEDED(SafeArrayGetLBound(values, 1, &lower)), E_FAIL);
  KX_REQUIRE(SUCCEEDED(SafeArrayGetUBound(values, 1, &upper)), E_FAIL);
  // The subtraction is done in 64 bits so that wide bounds cannot overflow. Bounds 1 to 3 with a
  // count of 5 give 3 values to read; elements past the count are neither read nor checked.
  const LONGLONG given = std::min<LONGLONG>(std::max(count, LONG{0}), LONGLONG{upper} - lower + 1);
  std::vector<long> filled(static_cast<std::size_t>(std::max(count, LONG{0})), 0);
  for (LONG position = 0; position < given; ++position) {
    LONG at = lower + position;
    LONG value = 0;
    KX_REQUIRE(SUCCEEDED(SafeArrayGetElement(values, &at, &value)), E_FAIL);
    KX_REQUIRE(value >= 0 && value <= kLastDatumTargetIndex,
               KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kOutOfRange));
    filled[static_cast<std::size_t>(position)] = value;
  }
  // The given values are all gathered before the first gap is filled, so a gap cannot take a
  // number that comes later: 0, 2, 0 for four targets becomes 1, 2, 3, 4. Values that the client
  // repeated stay repeated.
  std::set<long> used(filled.begin(), filled.end());
  long next = 1;
  for (long& index : filled) {
    if (index != 0) {
      continue;
    }
    while (used.contains(next)) {
      ++next;
    }
    index = next;
    used.insert(next);
    ++next;
  }
  indices = std::move(filled);
  return S_OK;
}

}  // namespace Kx3daUtil
