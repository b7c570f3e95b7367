#pragma once

#include "support/scene.h"

// A part with work features of each family, placed in an assembly that has some of its own.
Scene WorkFeatureScene();

// A part with work planes that stand on nothing else, so that each may be redefined by the others:
// no plane of its origin leads to what the scene added, and the first plane tried is one of these.
Scene FreeWorkPlaneScene();
