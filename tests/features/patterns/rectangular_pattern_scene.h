#pragma once

#include "support/scene.h"

// A part whose pin is copied along two directions, with an irregular step into one element; a
// definition in memory with an irregular item of its own; the part placed in an assembly.
Scene RectangularPatternScene();
