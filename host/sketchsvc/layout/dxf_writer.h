#pragma once

#include <string>

#include "dsgmodel/sketch/sketch.h"

// A sketch as the text of an ASCII DXF file of release 12, in its own coordinates. Blocks are
// dissolved, ellipses and splines become polylines, points that only carry curves are left out, and
// construction geometry has a layer of its own.
std::string KxDxfTextOf(const RDxPlanarSketch& sketch);
