#pragma once

#include "support/scene.h"

// A part with a datum that has a point target at a work point on a block's top, its live and
// in-memory targets definitions, and the target seen through an occurrence of the part.
Scene DatumTargetsScene();
