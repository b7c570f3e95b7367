#pragma once

#include "support/scene.h"

// A part with a block and a chamfer of each kind on its edges, and stretches of one edge for the
// first of them.
Scene ChamfersScene();
