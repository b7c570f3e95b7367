#pragma once

#include "support/scene.h"

// A part with an angle at a corner of a block, that angle seen through an occurrence of the part,
// and an angle's definition in memory.
Scene AngularDimensionsScene();
