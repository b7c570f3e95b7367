#pragma once

#include "support/scene.h"

// A sketch with a circular and a rectangular pattern, and transient definitions of both kinds.
Scene SketchPatternsScene();
