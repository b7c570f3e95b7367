#pragma once

#include "support/scene.h"

// A part whose extruded block is bent along a line of its sketch, placed in an assembly.
Scene BendPartScene();
