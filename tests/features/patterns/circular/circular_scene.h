#pragma once

#include "support/scene.h"

// A part with an extruded pin and a circular pattern of it, the pattern's definition and a
// transient one, and the part placed in an assembly.
Scene CircularPatternScene();
