#pragma once

// Numbers as they stand in an expression: "2.5", "2.5 mm", "1 1/2 in", "5 ft 3 in".

#include <optional>
#include <string>

#include "paramcore/expressions/scanner.h"
#include "paramcore/expressions/step.h"

std::optional<RDxExprStep> TakeLiteral(RDxScanner& scanner);

// The number of the step without its unit.
std::wstring LiteralText(const RDxExprStep& literal, const RDxUnitDisplaySettings& settings);

// The unit of a number in the architectural format.
RDxUnitComplex InchUnit();
