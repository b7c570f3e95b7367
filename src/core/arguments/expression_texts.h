#pragma once

// The expression texts that definitions keep for a client's values until they are used.

#include <string>

#include "paramcore/units/unit_system.h"
#include "platform/com.h"

class CCalvoraPvtFactory;

// A text, or a parameter's name, as the host would show it; a number in database units written
// in the document's unit with six decimals, then shown so. E_INVALIDARG without factory, and for
// a text that is no expression of the kind.
HRESULT KxValueToExpressionText(CCalvoraPvtFactory* factory, const VARIANT& value, RDxUnitKind kind,
                                std::wstring& text);

inline HRESULT KxLengthValueToExpressionText(CCalvoraPvtFactory* factory, const VARIANT& value,
                                             std::wstring& text) {
  const HRESULT converted = KxValueToExpressionText(factory, value, RDxUnitKind::kLength, text);
  return FAILED(converted) ? converted : S_OK;
}

inline HRESULT KxAngleValueToExpressionText(CCalvoraPvtFactory* factory, const VARIANT& value,
                                            std::wstring& text) {
  const HRESULT converted = KxValueToExpressionText(factory, value, RDxUnitKind::kAngle, text);
  return FAILED(converted) ? converted : S_OK;
}

// "Width + 5 mm" for "Width+5": the expression as a parameter would show it.
HRESULT KxToDisplayExpressionText(CCalvoraPvtFactory* factory, RDxUnitKind kind,
                                  const std::wstring& text, std::wstring& shown);

// The value of an expression of the kind, in database units; E_INVALIDARG for a text that is
// none.
HRESULT KxEvaluateUnitExpression(CCalvoraPvtFactory* factory, RDxUnitKind kind,
                                 const std::wstring& text, double& value);

// Whether the value lies between the bounds, in either order, widened by 1e-8 on both sides.
bool KxIsBetweenWithTolerance(double value, double first, double second);
