#pragma once

#include "support/scene.h"

// A part with an extrusion of a plate with a hole, and a client's definition of another.
Scene ExtrudeScene();
