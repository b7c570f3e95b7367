#pragma once

#include "support/scene.h"

// A part with two 3D sketches, and an assembly that shows one of them through an occurrence.
Scene Sketches3DScene();
