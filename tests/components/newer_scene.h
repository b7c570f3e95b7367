/*
 * Declares builders of document scenes whose derived parts read newer-release sources.
 */
#pragma once

#include "sweep/scenes.h"

Scene NewerPartsScene();
Scene NewerAssembliesScene();
