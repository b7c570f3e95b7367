#pragma once

#include "support/scene.h"

// Two blocks placed one on the other and cut through by an extrusion of an assembly sketch's
// circle; the assembly is placed in another, where the cut is seen through its occurrence.
Scene AssemblyFeaturesScene();
