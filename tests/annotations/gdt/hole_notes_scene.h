#pragma once

#include "support/scene.h"

// A part in centimetres with a block, a plain hole with a hole note on its wall and a tapped hole
// with a thread note on its top edge; both notes seen through an occurrence of the part; and the
// definitions in memory and tolerances of each kind.
Scene HoleNotesScene();
