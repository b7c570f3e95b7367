#pragma once

#include "support/scene.h"

// A part with a frame whose line refers to two datums, its specifications and referenced datums
// directly and through an occurrence, and those of a definition in memory.
Scene SpecificationsScene();
