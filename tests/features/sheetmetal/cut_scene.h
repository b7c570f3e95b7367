#pragma once

#include "support/scene.h"

// A sheet-metal part with a face, a cut to a distance and a client's cut definition, placed in an
// assembly.
Scene CutScene();
