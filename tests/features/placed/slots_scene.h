#pragma once

#include "support/scene.h"

// A block with a sketch on its top face, a placement of slots at two of its points and one at a
// hole, definitions over them (a counterbored slot to a given depth, and a plain one through), the
// plain one made, and an assembly in which the part is placed.
Scene SlotsScene();
