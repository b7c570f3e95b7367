/*
 * Declares the function that builds the drawing underlay scene.
 */
#pragma once

#include "sweep/scenes.h"

Scene DwgUnderlaysScene();
