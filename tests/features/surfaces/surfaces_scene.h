#pragma once

#include "support/scene.h"

// A part with boundary patches of a profile and of curves, a knit, a thicken, an extend, a trim
// and a Skald freeform feature, and a client's definition of a patch with its loop.
Scene SurfacesScene();
