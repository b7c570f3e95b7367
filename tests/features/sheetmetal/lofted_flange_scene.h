#pragma once

#include "support/scene.h"

// A sheet-metal part with a lofted flange between lines of two sketches, and a client's
// definition of another.
Scene LoftedFlangeScene();
