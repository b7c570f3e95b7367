#pragma once

#include "support/scene.h"

// A sketch with a conic and a spline of every kind, the same in a block, and an assembly of it.
Scene SketchCurvesScene();
