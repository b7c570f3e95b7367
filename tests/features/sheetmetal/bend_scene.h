#pragma once

#include "support/scene.h"

// A sheet-metal part with a face and a recorded bend between two of its faces, and that bend.
Scene BendScene();
