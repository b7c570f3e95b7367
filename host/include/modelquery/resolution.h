#pragma once

#include "geomlib/tolerance.h"

// The modeler does not tell apart points that are closer than this.
inline constexpr ZmGeTol kModelerResolution{1e-6};
