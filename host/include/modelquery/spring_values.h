#pragma once

#include "platform/export.h"

namespace mix {

// Of a station of a variable helix, the one of pitch, revolutions and height that the kind does
// not give, from the station before it: 0 derives the height, 1 the pitch, 2 the revolutions.
// Between stations the pitch changes linearly with the revolutions, so a height step is the mean
// of the two pitches times the revolution step. False for another kind, or where the other two
// admit no value (no revolution step, or pitches that sum to nothing).
KX_HOST_API bool get_variable_spring_values(int kind, double previousPitch,
                                            double previousRevolutions, double previousHeight,
                                            double& pitch, double& revolutions, double& height);

}  // namespace mix
