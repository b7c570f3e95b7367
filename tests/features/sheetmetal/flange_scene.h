#pragma once

#include "support/scene.h"

// A sheet-metal part with a face and a flange on one of its edges, and a client's definition of
// another flange.
Scene FlangeScene();
