/*
 * Checks a precision argument and, when it is out of range, refuses it with a message that gives
 * the allowed range.
 */
#include "paramcore/units/precision_refusal.h"

#include <string>

#include "apikit/argument_refusal.h"
#include "paramcore/units/unit_context.h"

HRESULT KxRequirePrecision(LONG precision, std::wstring_view argument) {
  if (RDxUnitDisplaySettings::IsPrecision(precision))
    return S_OK;
  // Building the message can throw, for one when memory runs out; the caller then still gets the
  // plain error code instead of an exception.
  try {
    const std::wstring range =
        L"0 to " + std::to_wstring(RDxUnitDisplaySettings::kLargestPrecision);
    return KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kOutOfRange, range);
  } catch (...) {
    return E_INVALIDARG;
  }
}
