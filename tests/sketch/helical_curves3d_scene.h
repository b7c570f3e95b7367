#pragma once

#include "support/scene.h"

// A 3D sketch with a helical curve of each shape, their definitions live and yet to be used, and
// the curve seen through an occurrence.
Scene HelicalCurves3DScene();
