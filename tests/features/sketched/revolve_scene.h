#pragma once

#include "support/scene.h"

// A part with a rectangle turned a quarter of the way round a line of its sketch, and the angle
// of that turn.
Scene RevolveScene();
