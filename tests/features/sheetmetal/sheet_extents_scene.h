#pragma once

#include "support/scene.h"

// The extents that sheet-metal features alone have: a face with a flange to a height over a point,
// a flange whose height is of the older kind, and a cut across bends; and those extents.
Scene SheetExtentsScene();
