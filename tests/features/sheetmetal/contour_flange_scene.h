#pragma once

#include "support/scene.h"

// A sheet-metal part with a face and a contour flange pushed out of the plane of its path, and a
// client's definition of another that runs along an edge of the face.
Scene ContourFlangeScene();
