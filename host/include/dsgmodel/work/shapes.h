#pragma once

#include <memory>

#include "dsgmodel/geometry3.h"
#include "geomlib/curve.h"
#include "geomlibx/surfaces.h"

// Helper curves and surfaces hold no value. These read it from what the helper follows.

// Null for a curve that follows neither a sketch curve nor an edge.
KX_HOST_API std::unique_ptr<ZmGeCurve3d> RDxShapeOf(const RDxCurve3& curve);

// Null for a surface that follows no round face. It lasts until the body next changes.
KX_HOST_API const ZmGeRoundSurface* RDxRoundShapeOf(const RDxSurface& surface);

// Null also for a round surface of another form.
template <class Form>
const Form* RDxRoundShapeAs(const RDxSurface& surface) {
  return dynamic_cast<const Form*>(RDxRoundShapeOf(surface));
}

// The line through the centre of a circle or an ellipse, normal to it; none for another curve.
KX_HOST_API std::optional<ZmGeLine3d> RDxAxisOf(const RDxCurve3& curve);
