#pragma once

#include "support/scene.h"

// A part with its features hub, its end-of-features marker and, where the build makes them, two
// extrusions; and an assembly that shows the part.
Scene PartFeaturesScene();
