#pragma once

#include "support/scene.h"

// One transient object of every kind of geometric value.
Scene TransientScene();
