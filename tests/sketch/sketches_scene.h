#pragma once

#include "support/scene.h"

// Placed sketches with projected geometry, of a part and of an assembly that places it.
Scene PlacedSketchesScene();

// A view with a curve and a sketch that projects it.
Scene DrawingSketchesScene();
