#pragma once

#include "support/scene.h"

// A sketch with points and lines, some of them inside a block, and an assembly that places it.
Scene SketchEntitiesScene();
