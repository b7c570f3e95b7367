#pragma once

#include "support/scene.h"

// An assembly with one constraint of every kind, and each of them seen through an occurrence of
// the assembly in another.
Scene ConstraintsScene();
