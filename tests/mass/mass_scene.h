#pragma once

#include "support/scene.h"

// A part with a block and a cylinder, placed in an assembly.
Scene MassScene();

// A part with a sphere so far from the origin that its moments overflow, which leaves its centre
// and its moments unknown.
Scene DistantMassScene();
