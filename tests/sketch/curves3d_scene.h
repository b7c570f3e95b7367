#pragma once

#include "support/scene.h"

// A part whose 3D sketch takes curves from its work planes and solids, and an assembly that shows
// them through an occurrence.
Scene Curves3DScene();
