#pragma once

#include "dsgmodel/sketch/sketch.h"
#include "sketchsvc/point_input.h"

// The point on which new geometry stands for an input: the one that it names, or else a new one.
// A point inside a block gives only its position. Throws, failing the open transaction with
// E_INVALIDARG, for a point of another sketch.
RDxPoint2* KxUsePoint(RDxPlanarSketch& sketch, const KxPoint2dInput& input);
