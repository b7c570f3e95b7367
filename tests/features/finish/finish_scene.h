#pragma once

#include "support/scene.h"

// A part whose block is zinc plated but for its top face, placed in an assembly, with a definition
// of a finish to come.
Scene FinishScene();
