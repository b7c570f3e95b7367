#pragma once

#include "support/scene.h"

// A part with a general note on the screen whose text shows a parameter, that note seen through
// an occurrence of the part, and in memory the definitions of a note and of a plane on the top
// face, with one of a note on that plane.
Scene GeneralNotesScene();
