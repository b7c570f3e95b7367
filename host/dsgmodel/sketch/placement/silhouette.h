#pragma once

#include <memory>

#include "dsgmodel/sketch/source.h"

// The outline of a face, seen along `view`, on the side of `nearPoint`; all in the space of the
// sketch's component. Null unless it is a circle of a whole sphere, or a straight line between two
// circular edges of a cylinder or a cone.
std::unique_ptr<ZmGeCurve3d> RDxAllocSilhouette(const RDxSketchSource& face,
                                                const ZmGeVector3d& view,
                                                const ZmGePoint3d& nearPoint);
