#pragma once

#include "support/scene.h"

// A part with a block and a simplification of it, and a simplify definition in memory.
Scene SimplifyScene();
