#pragma once

#include "support/scene.h"

// A sketch with a block that holds another, their definitions, and an assembly of the part.
Scene SketchBlocksScene();
