#pragma once

#include "support/scene.h"

// A 3D sketch with a helical curve of each shape, their definitions live and yet to be used, a
// concentric constraint, a bend and a radius, all seen through an occurrence too.
Scene HelicalCurves3DScene();
