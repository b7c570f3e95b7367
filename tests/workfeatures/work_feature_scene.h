#pragma once

#include "support/scene.h"

// A part with work features of each family, placed in an assembly that has some of its own.
Scene WorkFeatureScene();
