#pragma once

#include "support/scene.h"

// A part with a cylinder that carries a straight thread of full length and a tapered one over a
// stretch, placed in an assembly; and a straight thread from the thread table on its own.
Scene ThreadsScene();
