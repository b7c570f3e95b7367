#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "geomlib/curve.h"
#include "geomlib/plane.h"
#include "modelquery/entity.h"
#include "platform/export.h"

// Where a plane cuts a face, in the coordinates of the plane.
struct MIxSectionCurve {
  std::shared_ptr<const ZmGeCurve2d> curve;
  MIxFACE face;
};

using MIxSection = std::vector<MIxSectionCurve>;

// The outline of a body in a plane that cuts it or lies on it. Nothing when that has no closed
// form here: for a body with curved faces, unless they are the sides of a prism that is cut square.
KX_HOST_API std::optional<MIxSection> MIxSectionOf(const MIxBODY& body, const ZmGePlane& plane);

// Where a plane cuts one face, in model space: the chords of a flat face with straight edges, the
// rim of the side of a prism cut square, the straight lines of a cylinder cut along its axis, the
// ellipse of a whole cylinder cut aslant between its rims. Nothing when that has no closed form
// here, or for a face that lies in the plane.
KX_HOST_API std::optional<std::vector<std::unique_ptr<ZmGeCurve3d>>> MIxSectionOfFace(
    const MIxFACE& face, const ZmGePlane& plane);
