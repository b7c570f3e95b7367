#pragma once

#include "support/scene.h"

// A part whose two blocks a core/cavity feature splits by a sheet, placed in an assembly, and a
// definition in memory.
Scene CoreCavityScene();
