#pragma once

#include "support/scene.h"

// A part whose block is moved by a drag, along an edge and about the Z axis, and a move definition
// in memory with one step of each kind.
Scene MovesScene();
