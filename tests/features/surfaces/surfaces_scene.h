#pragma once

#include "support/scene.h"

// A part with boundary patches of a profile and of curves, a knit, a thicken, a sculpt, splits,
// an extend, a trim and a Skald freeform feature, a client's definition of a patch with its loop,
// and a sculpt surface.
Scene SurfacesScene();
