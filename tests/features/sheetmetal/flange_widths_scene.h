#pragma once

#include "support/scene.h"

// A sheet-metal part whose flange has edge sets of each width kind, a client's flange definition
// with two edge sets, and the part placed in an assembly.
Scene FlangeWidthsScene();
