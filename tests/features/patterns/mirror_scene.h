#pragma once

#include "support/scene.h"

// A part with two blocks, the first mirrored in the YZ plane, a transient mirror definition, and
// the part placed in an assembly.
Scene MirrorScene();

// A part with a pin patterned on the points of a sketch, a transient definition of such a pattern,
// and the part placed in an assembly.
Scene SketchDrivenPatternScene();
