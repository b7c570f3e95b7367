#pragma once

#include "support/scene.h"

// A part with a rectangle turned a quarter of the way round a line of its sketch, and turned all
// the way round it; a ball and a cone turned part of the way; and an assembly in which the part is
// placed.
Scene RevolveScene();
