#pragma once

#include <vector>

#include "geomlib/line.h"
#include "geomlib/plane.h"
#include "geomlibx/surfaces.h"

// The planes that touch a round surface from outside, their normals pointing away from it.

// Those that are parallel to a plane.
KX_HOST_API std::vector<ZmGePlane> ZmGeTangentPlanes(const ZmGeRoundSurface& surface,
                                                     const ZmGePlane& parallel);

// Those that hold a line. None is found for a torus.
KX_HOST_API std::vector<ZmGePlane> ZmGeTangentPlanes(const ZmGeRoundSurface& surface,
                                                     const ZmGeLine3d& line);
