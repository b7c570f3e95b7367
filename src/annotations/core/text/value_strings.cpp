#include "annotations/core/text/value_strings.h"

#include <algorithm>

#include "apikit/early_return.h"
#include "parameters/units/unit_scope.h"
#include "parameters/units/value_text.h"
#include "platform/atl/com_variant.h"

namespace Kx3daUtil {

HRESULT FormatValuesAsStrings(std::vector<std::wstring>& strings, SAFEARRAY* values, LONG count,
                              CCalvoraPvtFactory* factory) {
  KX_REQUIRE(values && factory && count >= 1, E_INVALIDARG);
  VARTYPE type = VT_EMPTY;
  KX_REQUIRE(SUCCEEDED(SafeArrayGetVartype(values, &type)) && type == VT_R8, E_FAIL);
  KX_REQUIRE(SafeArrayGetDim(values) == 1, E_FAIL);
  LONG lower = 0;
  LONG upper = -1;
  KX_REQUIRE(SUCCEEDED(SafeArrayGetLBound(values, 1, &lower)), E_FAIL);
  KX_REQUIRE(SUCCEEDED(SafeArrayGetUBound(values, 1, &upper)), E_FAIL);
  if (upper < lower) {
    return S_OK;
  }
  std::wstring unit;
  {
    KxUnitScope scope;
    KX_REQUIRE(SUCCEEDED(scope.Open(factory)), E_FAIL);
    KX_REQUIRE(SUCCEEDED(scope.GetUnitTextOfType(kCurrentLengthUnit, unit)), E_FAIL);
  }
  const LONG last = static_cast<LONG>(std::min<LONGLONG>(upper, LONGLONG{lower} + count - 1));
  for (LONG position = lower; position <= last; ++position) {
    double value = 0;
    std::wstring text;
    KX_REQUIRE(SUCCEEDED(SafeArrayGetElement(values, &position, &value)), E_FAIL);
    KX_REQUIRE(SUCCEEDED(KxFormatValueWithUnits(*factory, value, CComVariant(unit.c_str()), text)),
               E_FAIL);
    strings.push_back(std::move(text));
  }
  return S_OK;
}

}  // namespace Kx3daUtil
