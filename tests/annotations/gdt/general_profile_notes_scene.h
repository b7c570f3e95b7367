#pragma once

#include "support/scene.h"

// A part with a general profile note on the screen, that note seen through an occurrence of the
// part, and in memory the definitions of another note and of its frame.
Scene GeneralProfileNotesScene();
