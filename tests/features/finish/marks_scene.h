#pragma once

#include "support/scene.h"

// A block with a mark of two sketch lines and an unwrap of two faces, placed in an assembly, with
// the definitions and geometry sets of both kinds, in memory and of the features.
Scene MarksScene();
