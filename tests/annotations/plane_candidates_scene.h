#pragma once

#include "support/scene.h"

// The planes that a leader note could lie on at a point, and on a block's top face.
Scene PlaneCandidatesScene();
