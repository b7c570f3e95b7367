#pragma once

#include "support/scene.h"

// Two cubes of an assembly held by a cylindrical joint, and a definition of one to be added.
Scene JointsScene();
