#pragma once

#include "support/scene.h"

// A part whose 4 x 4 x 2 block has a shell with a face set of its own thickness, and a transient
// shell definition with a face set.
Scene ShellScene();

// The same block with a draft of a face from a plane and one about an edge, and a transient draft
// definition.
Scene FaceDraftScene();
