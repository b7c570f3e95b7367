#pragma once

#include "support/scene.h"

// A part whose block is cut by a cube that it keeps, placed in an assembly.
Scene CombineScene();
