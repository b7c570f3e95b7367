#pragma once

#include "platform/com.h"

class CCalvoraPvtFactory;

// Whether the flat pattern of the factory's sheet-metal part can be measured: under a linear
// unfold method, a part of faces alone is its own flat pattern, for a face has no bend to
// develop. E_FAIL for any other part, and outside a sheet-metal part.
HRESULT KxRequireMeasurableFlatPattern(CCalvoraPvtFactory* factory);
