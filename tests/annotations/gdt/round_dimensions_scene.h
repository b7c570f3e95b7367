#pragma once

#include "support/scene.h"

// A part with a diameter, or a radius, of a cylinder's wall, that dimension seen through an
// occurrence of the part, and a definition of the kind in memory.
Scene DiameterDimensionsScene();
Scene RadiusDimensionsScene();
