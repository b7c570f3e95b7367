#pragma once

#include "support/scene.h"

// A part with three screen notes, two of them grouped in a composite with a client id, that
// composite seen through an occurrence of the part, and in memory a definition of another with the
// third note as its primary.
Scene CompositeAnnotationsScene();
