#pragma once

#include "support/scene.h"

// A block with face moves of each kind, their definitions and their kinds of move, and an assembly
// that shows it.
Scene MoveFacesScene();
// A block with a deletion of a face and one of a whole shell.
Scene DeleteFacesScene();
// A block with a replacement of its top by a work plane, and a definition in memory.
Scene ReplaceFacesScene();
