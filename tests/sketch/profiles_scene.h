#pragma once

#include "support/scene.h"

// A part with closed and open profiles and a projected cut, an assembly of it, and a drawing with
// a fill region.
Scene ProfilesScene();
