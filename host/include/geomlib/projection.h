#pragma once

#include <memory>

#include "geomlib/curve.h"

// The same curve, of the same kind, in the XY plane of space.
KX_HOST_API std::unique_ptr<ZmGeCurve3d> ZmGeLift(const ZmGeCurve2d& curve);

// The curve as seen along Z. A tilted circle becomes an ellipse and one seen edge-on a segment;
// a curve that shrinks to a point gives null.
KX_HOST_API std::unique_ptr<ZmGeCurve2d> ZmGeFlatten(const ZmGeCurve3d& curve);
