#pragma once

#include "support/scene.h"

// A sheet-metal part with a face and three rips on one of its faces: across it, at a point of a
// sketch and from one such point to another; a client's definition of a fourth.
Scene RipScene();
