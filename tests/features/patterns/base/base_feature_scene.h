#pragma once

#include "support/scene.h"

// A part with a copy of its extruded block and a base feature of a definition, placed in an
// assembly, and a definition in memory.
Scene BaseFeatureScene();
