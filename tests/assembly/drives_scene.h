#pragma once

#include "support/scene.h"

// A mate whose offset is driven towards a third block, with the drive of each kind set up.
Scene DrivesScene();
