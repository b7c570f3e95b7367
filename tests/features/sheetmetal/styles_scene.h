#pragma once

#include "support/scene.h"

// A sheet-metal part with a style of its own that the library also holds, a face that takes
// it and gives its body an A-side, and unfold methods of a K-factor and of equations.
Scene StylesScene();
