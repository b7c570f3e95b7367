#pragma once

#include "support/scene.h"

// A part with a connection half of every kind, an assembly whose results join two of them and a
// half with an entity, and each seen through an occurrence.
Scene qBindScene();
