#pragma once

#include "support/scene.h"

// A part with one feature of each kind that plastic parts have, placed in an assembly.
Scene PlasticScene();
