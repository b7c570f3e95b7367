#pragma once

#include "platform/com.h"

class CCalvoraPvtFactory;

// Whether the flat pattern of the factory's sheet-metal part can be measured: under a linear
// unfold method, by the host's flat pattern, which knows faces and flanges alone. E_FAIL under
// another unfold method, and outside a sheet-metal part.
HRESULT KxRequireMeasurableFlatPattern(CCalvoraPvtFactory* factory);
