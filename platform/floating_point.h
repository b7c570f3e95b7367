#pragma once

// `_controlfp_s` and the fields of the floating-point control word.

#ifdef _WIN32
#include <float.h>
#else
#include "platform/posix/floating_point.h"
#endif
