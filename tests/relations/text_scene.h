#pragma once

#include "support/scene.h"

// A sketch with a text box of its own size and one drawn by box lines, an assembly of it, and a
// drawing sketch with a hatch region.
Scene SketchTextScene();
