#pragma once

#include "support/scene.h"

// A part with a block and a fillet of each kind: an edge fillet with setbacks at a corner and a
// variable set, a face fillet and a full-round fillet; an assembly that places it; a client's
// definition with its sets.
Scene FilletScene();
