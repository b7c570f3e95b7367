#pragma once

#include "support/scene.h"

// A part with a block and ruled surfaces of its edges and of a path of sketch curves, a ruled
// surface definition in memory, and pairs of edges and faces that belong to none.
Scene RuledSurfaceScene();
