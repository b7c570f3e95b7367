#pragma once

// The texts through which the parameters talk to the host.

#include <string>
#include <string_view>

#include "platform/com.h"

class CCalvoraPvtFactory;
class RDxReal;
class RDxScalar;

// A value in database units, written in `unit` with eight decimals.
HRESULT KxFormatValueWithUnits(CCalvoraPvtFactory& factory, double value, const VARIANT& unit,
                               std::wstring& text);

// A value in database units, written in `unit` with the digits that read back as the value itself.
HRESULT KxFormatExactValue(CCalvoraPvtFactory& factory, double value, const VARIANT& unit,
                           std::wstring& text, std::wstring_view argument = L"unit");

// "mm", "ul", "Text" or "Boolean".
HRESULT KxGetParameterUnitText(const RDxScalar* parameter, std::wstring& text);

// A numeric parameter's expression as clients see it, in the document's units.
HRESULT KxGetParameterExpression(CCalvoraPvtFactory& factory, const RDxReal& parameter,
                                 std::wstring& text);
