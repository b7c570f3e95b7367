#pragma once

#include <array>
#include <optional>
#include <span>

#include "geomlib/area_integrals.h"
#include "geomlib/plane.h"
#include "modelquery/primitives.h"
#include "platform/export.h"

// The measures of separate regions of one plane. They are as exact as rounding allows.

// Regions as seen from their centroid, along the axes in which they reach furthest and least far.
struct MIxPrincipalProperties {
  ZmGePoint2d centroid;
  double angle = 0;                  // From the X axis of the plane to the first axis.
  std::array<ZmGeVector3d, 2> axes;  // In space.
  std::array<double, 2> moments;     // The integral of the squared distance along each axis.
  std::array<double, 2> gyrationRadii;
};

// How a bar of some cross-section resists twisting.
struct MIxTorsion {
  double constant = 0;
  double sectionModulus = 0;
  ZmGePoint3d center;
};

KX_HOST_API ZmGeAreaIntegrals MIxIntegralsOf(const MIxRegion& region);
KX_HOST_API ZmGeAreaIntegrals MIxIntegralsOf(std::span<const MIxRegion> regions);
KX_HOST_API double MIxPerimeterOf(std::span<const MIxRegion> regions);

// Nothing without any area.
KX_HOST_API std::optional<MIxPrincipalProperties> MIxPrincipalPropertiesOf(
    std::span<const MIxRegion> regions, const ZmGePlane& plane);

// Nothing but for a disc, for which there is a closed form.
KX_HOST_API std::optional<MIxTorsion> MIxTorsionOf(const MIxRegion& region, const ZmGePlane& plane);
