#pragma once

#include "support/scene.h"

// A sheet-metal part with a bend along an edge of a face, and a face with a bend of its own; a
// client's bend definition and its options, and a copy of the bend's options.
Scene BendFeaturesScene();
