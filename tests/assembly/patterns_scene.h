#pragma once

#include "support/scene.h"

// An assembly with a circular and a rectangular pattern of one block, placed in another assembly
// that sees them and their elements through its occurrence.
Scene PatternsScene();

// A pattern of a block that follows a circular pattern feature of a plate.
Scene FeatureBasedPatternsScene();

// A mirror pattern of a cube in an assembly that another sees, and a definition to be added.
Scene MirrorPatternsScene();
