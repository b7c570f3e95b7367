/*
 * Declares two scene builders, each returning its Scene by value.
 */
#pragma once

#include "sweep/scenes.h"

Scene ImportedComponentsScene();
Scene SkaldComponentsScene();
