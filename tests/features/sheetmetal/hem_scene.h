#pragma once

#include "support/scene.h"

// A sheet-metal part with a face, a hem of each shape along the face's top edges and a fold
// across it, clients' definitions of a hem and a fold, and the part placed in an assembly.
Scene HemsAndFoldsScene();
