#pragma once

#include "support/scene.h"

// An assembly with a layout constraint, which is also seen through an occurrence of the assembly
// in another.
Scene LayoutScene();
