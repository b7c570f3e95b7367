#pragma once

#include "support/scene.h"

// A part with a loft along a rail between two squares, a loft along a centre line and one that
// ends on the loop of a block's face; a client's definition with a rail and a section dimension;
// the live definition, rails and section dimension of the lofts; and map point curves with one
// curve. The part is placed in an assembly, whose occurrence comes first.
Scene LoftScene();
