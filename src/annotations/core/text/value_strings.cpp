/*
 * Writes a client's array of doubles as texts in the document's length unit. The array is checked
 * before the unit is looked up, and the unit's name is fetched once for the whole loop. Texts are
 * added after whatever the caller's vector already holds.
 */
#include "annotations/core/text/value_strings.h"

#include <algorithm>
#include <cmath>

#include "annotations/core/exhaustion.h"
#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"
#include "parameters/units/unit_scope.h"
#include "parameters/units/value_text.h"
#include "platform/atl/com_variant.h"

namespace Kx3daUtil {

HRESULT FormatValuesAsStrings(std::vector<std::wstring>& strings, SAFEARRAY* values, LONG count,
                              CCalvoraPvtFactory* factory) {
  // The values are the sole argument of the setters that write them.
  KX_REQUIRE(values, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven));
  KX_REQUIRE(factory && count >= 1, E_INVALIDARG);
  VARTYPE type = VT_EMPTY;
  // SafeArrayGetElement copies an element in the array's own type, so any other type would not fit
  // the double that receives it below.
  KX_REQUIRE(SUCCEEDED(SafeArrayGetVartype(values, &type)) && type == VT_R8,
             KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kWrongType, L"an array of Double"));
  KX_REQUIRE(SafeArrayGetDim(values) == 1,
             KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kWrongType, L"an array of one rank"));
  LONG lower = 0;
  LONG upper = -1;
  KX_REQUIRE(SUCCEEDED(SafeArrayGetLBound(values, 1, &lower)), E_FAIL);
  KX_REQUIRE(SUCCEEDED(SafeArrayGetUBound(values, 1, &upper)), E_FAIL);
  // An empty array has its upper bound below its lower one. It succeeds with nothing appended,
  // before the document's units are needed.
  if (upper < lower) {
    return S_OK;
  }
  std::wstring unit;
  {
    // The inner block ends the unit scope before the formatting loop starts.
    KxUnitScope scope;
    KX_TRY(ExhaustionOr(scope.Open(factory), E_FAIL));
    KX_TRY(ExhaustionOr(scope.GetUnitTextOfType(kCurrentLengthUnit, unit), E_FAIL));
  }
  const CComVariant unitName(unit.c_str());
  KX_REQUIRE(unitName.vt == VT_BSTR, E_OUTOFMEMORY);
  // The bounds are the array's own and need not start at 0: with bounds 1 to 5 and a count of 3,
  // the last position is min(5, 1 + 3 - 1) = 3. The sum is made in 64 bits because a high lower
  // bound plus a large count can exceed a LONG.
  const LONG last = static_cast<LONG>(std::min<LONGLONG>(upper, LONGLONG{lower} + count - 1));
  for (LONG position = lower; position <= last; ++position) {
    double value = 0;
    std::wstring text;
    KX_TRY(ExhaustionOr(SafeArrayGetElement(values, &position, &value), E_FAIL));
    KX_REQUIRE(std::isfinite(value),
               KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kNotFinite, L"one of its values"));
    KX_TRY(ExhaustionOr(KxFormatValueWithUnits(*factory, value, unitName, text), E_FAIL));
    strings.push_back(std::move(text));
  }
  return S_OK;
}

}  // namespace Kx3daUtil
