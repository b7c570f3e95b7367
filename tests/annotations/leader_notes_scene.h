#pragma once

#include "support/scene.h"

// A part with a leader note whose leader bends once on its way to the top face of a block, that
// note seen through an occurrence of the part, and in memory a definition of a note with its
// leader; and a sketch text of the part in a text style.
Scene LeaderNotesScene();
