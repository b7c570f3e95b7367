#pragma once

#include <string>

#include "paramcore/units/unit_context.h"

// The decimals that the settings give to a number in this unit.
int PrecisionFor(const RDxUnitComplex& unit, const RDxUnitDisplaySettings& settings);

// A finite number with so many decimals, laid out as the settings ask.
std::wstring DisplayNumber(double number, int decimals, const RDxUnitDisplaySettings& settings);
