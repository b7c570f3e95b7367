#pragma once

#include "support/scene.h"

// A part with a welding symbol of two welds on the top face of a block, that symbol seen through
// an occurrence of the part, and in memory a definition of one with a weld.
Scene WeldingScene();
