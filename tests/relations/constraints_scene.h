#pragma once

#include "support/scene.h"

// A sketch with a constraint and a dimension of every kind, and an assembly of it.
Scene SketchConstraintsScene();
