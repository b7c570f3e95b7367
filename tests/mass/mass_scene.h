#pragma once

#include "support/scene.h"

// A part with a block and a cylinder, placed in an assembly.
Scene MassScene();
