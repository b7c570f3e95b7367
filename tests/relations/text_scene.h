#pragma once

#include "support/scene.h"

// A sketch with a text box of its own size and one drawn by box lines, and an assembly of it.
Scene SketchTextScene();
