#pragma once

#include "support/scene.h"

// A part whose two blocks an add-in groups as a kit with graphics of one piece, placed in an
// assembly, and a definition of another kit yet to be made.
Scene ClientFeaturesScene();
