#pragma once

#include "support/scene.h"

// A block with a sketch on its top face, a placement of slots at two of its points and one at a
// hole, and definitions over them: a counterbored slot to a given depth, and a plain one through.
Scene SlotsScene();
