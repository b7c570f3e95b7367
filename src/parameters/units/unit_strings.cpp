/*
 * Writes values as texts in a unit, and translates between unit names and unit codes. The two
 * value methods share FormatValue and differ only in the precision they ask for, while parsing and
 * rounding are left to KxUnitScope.
 */
#include "annosvc/unit_util.h"
#include "apikit/argument_refusal.h"
#include "apikit/variant_readers.h"
#include "parameters/units/unit_scope.h"
#include "parameters/units/units_of_measure.h"
#include "platform/atl/com_bstr.h"

HRESULT CKxUnitsOfMeasure::GetStringFromValue(double value, VARIANT unit, BSTR* text) {
  return FormatValue(value, unit, false, text);
}

HRESULT CKxUnitsOfMeasure::GetPreciseStringFromValue(double value, VARIANT unit, BSTR* text) {
  return FormatValue(value, unit, true, text);
}

HRESULT CKxUnitsOfMeasure::GetTypeFromString(BSTR unitText, UnitsTypeEnum* type) {
  KX_REQUIRE(type, E_FAIL);
  // The temporary scope only makes sure that a document, if there is one, has units. The lookup
  // below does not use it.
  KX_TRY(KxUnitScope().Open(Factory()));
  const auto code = UCxUnitUtil::GetTypeFromString(BstrView(unitText));
  KX_REQUIRE(code, KxRefuseArgument(E_FAIL, L"unitText", KxArgumentFault::kUnknownCode,
                                    L"no unit has that name"));
  return KxGetValue(*code, type);
}

// Callers get a text even with a failure: the empty one.
HRESULT CKxUnitsOfMeasure::GetStringFromType(UnitsTypeEnum type, BSTR* text) {
  KX_REQUIRE(text, E_FAIL);
  KxUnitScope scope;
  std::wstring unitText;
  const HRESULT opened = scope.Open(Factory());
  // A failed Open is kept rather than returned at once, so that the copy below still runs and
  // gives the caller its text.
  const HRESULT result = FAILED(opened) ? opened : scope.GetUnitTextOfType(type, unitText, L"type");
  KX_TRY(CopyToBstr(unitText, text));
  return result;
}

HRESULT CKxUnitsOfMeasure::FormatValue(double value, const VARIANT& unit, bool fullPrecision,
                                       BSTR* text) {
  KX_CLEAR_OUT(text);
  KX_REQUIRE(!KxIsMissing(unit),
             KxRefuseArgument(E_INVALIDARG, L"unit", KxArgumentFault::kNotGiven));
  KxUnitScope scope;
  KX_TRY(scope.Open(Factory()));
  if (fullPrecision) {
    // Full precision can ask for 14 decimals, which would pad a value like 2.5 with zeros.
    scope.Context().DisplaySettings().trailingZero = false;
  }
  std::wstring formatted;
  KX_TRY(scope.FormatValue(value, unit, fullPrecision, formatted));
  return CopyToBstr(formatted, text);
}
