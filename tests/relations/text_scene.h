#pragma once

#include "support/scene.h"

// A sketch with a text box of its own size, one drawn by box lines and a picture, an assembly of
// it, and a drawing sketch with a hatch region.
Scene SketchTextScene();
