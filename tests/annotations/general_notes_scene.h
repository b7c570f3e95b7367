#pragma once

#include "support/scene.h"

// A part with a general note on the screen whose text shows a parameter, that note seen through
// an occurrence of the part, and a note's definition in memory.
Scene GeneralNotesScene();
