#pragma once

#include "support/scene.h"

// A part with a surface-texture symbol on its block's top face, that symbol seen through an
// occurrence of the part, and in memory a copy of its definition and a symbol for a note's text.
Scene SurfaceTextureScene();
