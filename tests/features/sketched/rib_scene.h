#pragma once

#include "support/scene.h"

// A block with a rib along a line of a sketch on its top, with a boss at a point of that sketch,
// the rib's definition and boss set, and a definition of the client's own; the part is also seen
// through an occurrence.
Scene RibScene();
