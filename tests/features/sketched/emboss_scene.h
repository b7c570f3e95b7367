#pragma once

#include "support/scene.h"

// A part with coils of every kind, embosses of every kind and a decal, and an assembly of the
// part; its one object is the occurrence.
Scene EmbossScene();
