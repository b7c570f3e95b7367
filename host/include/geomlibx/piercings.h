#pragma once

#include <vector>

#include "geomlib/curve.h"
#include "geomlib/line.h"
#include "geomlib/plane.h"
#include "geomlibx/surfaces.h"

// The points at which a curve passes through a surface, in the order in which it comes to them.
// A curve that lies in the surface has none, and one that only grazes it may have none.

KX_HOST_API std::vector<ZmGePoint3d> ZmGePiercings(const ZmGeCurve3d& curve,
                                                   const ZmGePlane& plane);
KX_HOST_API std::vector<ZmGePoint3d> ZmGePiercings(const ZmGeLine3d& line,
                                                   const ZmGeRoundSurface& surface);
