#pragma once

#include "support/scene.h"

// Control-point splines and equation curves, in a sketch and in a block, and an assembly of the
// part.
Scene ControlPointAndEquationCurvesScene();
