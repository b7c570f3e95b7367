#pragma once

#include "support/scene.h"

// The objects that only the private factory hands out: generic objects and a simulation manager.
Scene GenericObjectsScene();
