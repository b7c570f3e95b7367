#pragma once

#include "support/scene.h"

// A part with a sweep of a circle along a line of another sketch, which a path of its own chain
// leads to, one guided by a rail, and a path that the part made for a client with a client's
// definition over it.
Scene SweepsScene();
