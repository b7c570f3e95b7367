#pragma once

#include "support/scene.h"

// A sheet-metal part with a face of a rectangle, and a client's definition of another.
Scene FaceScene();
