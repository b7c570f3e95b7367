#pragma once

// Arguments that are no objects: numbers, texts, arrays, and VARIANTs of these.

#include "apikit/description.h"
#include "sweep/value.h"

// Values that the member may well accept, the likeliest first. Never empty.
Values OrdinaryValues(const KxParameterDescription& parameter);

// Values that it must survive.
Values HostileValues(const KxParameterDescription& parameter);
