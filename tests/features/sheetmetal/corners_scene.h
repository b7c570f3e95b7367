#pragma once

#include "support/scene.h"

// A sheet-metal part with a face, a corner seam, a corner chamfer and a corner round on its edges,
// and a client's definition of each, placed in an assembly.
Scene CornersScene();
