#pragma once

#include "support/scene.h"

// A part with a datum identifier on a block's bottom, a definition of another in memory, and the
// identifier seen through an occurrence of the part.
Scene DatumIdentifiersScene();
