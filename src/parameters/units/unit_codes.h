#pragma once

#include <string>

#include "idl/parameters/units.h"
#include "paramcore/units/unit_system.h"

// Whether the code stands for a document's current length, angle, mass, time or temperature unit.
bool KxIsSystemUnit(UnitsTypeEnum type);

// Whether a unit argument, by its text or its code, names truth values, or texts.
bool KxIsBooleanUnit(const VARIANT& unit);
bool KxIsTextUnit(const VARIANT& unit);

// The text of a code, from the host's unit names. Empty for a code that names no one unit.
std::wstring KxLoadUnitText(UnitsTypeEnum type, const RDxUnitSystem& system);
