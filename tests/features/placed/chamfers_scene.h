#pragma once

#include "support/scene.h"

// A part with a block and a chamfer of each kind on its edges; the first covers a stretch of its
// edge, and a collection of stretches yet to be given holds one too.
Scene ChamfersScene();
