/*
 * Works out section properties of flat regions: area integrals, perimeter, principal axes, and
 * torsion for a full disc. Integrals add up from loop to region to set of regions, and the
 * principal properties follow from that sum in the plane's own coordinates before the plane
 * carries the axis into the world.
 */
#include "modelquery/region_properties.h"

#include <cmath>

#include "geomlib/circ_arc.h"

namespace {

// The share of the moments about the origin that may be left over from rounding.
constexpr double kMomentNoise = 1e-13;

// Noise must not turn the axes of a symmetric region.
double PrincipalAngleOf(ZmGeAreaIntegrals centroidal, double noise) {
  if (std::abs(centroidal.xy) <= noise) {
    centroidal.xy = 0;
  }
  // Equal moments make every axis a principal one, so a leftover difference must not pick one.
  if (std::abs(centroidal.xx - centroidal.yy) <= noise) {
    centroidal.yy = centroidal.xx;
  }
  return centroidal.principalAngle();
}

const ZmGeCircArc2d* RimOfDisc(const MIxRegion& region) {
  const auto& curves = region.front().loop.curves();
  const bool isDisc = region.size() == 1 && curves.size() == 1 &&
                      curves.front()->isKindOf(ZmGeEntityKind::kCircArc2d);
  return isDisc ? static_cast<const ZmGeCircArc2d*>(curves.front().get()) : nullptr;
}

}  // namespace

ZmGeAreaIntegrals MIxIntegralsOf(const MIxRegion& region) {
  ZmGeAreaIntegrals integrals;
  for (const MIxProfileLoop& loop : region) {
    // The first loop is the outline and adds; each later one is a hole and takes away.
    integrals += loop.loop.integrals() * (&loop == &region.front() ? 1 : -1);
  }
  return integrals;
}

ZmGeAreaIntegrals MIxIntegralsOf(std::span<const MIxRegion> regions) {
  ZmGeAreaIntegrals integrals;
  for (const MIxRegion& region : regions) {
    integrals += MIxIntegralsOf(region);
  }
  return integrals;
}

double MIxPerimeterOf(std::span<const MIxRegion> regions) {
  double perimeter = 0;
  for (const MIxRegion& region : regions) {
    for (const MIxProfileLoop& loop : region) {
      perimeter += loop.loop.perimeter();
    }
  }
  return perimeter;
}

std::optional<MIxPrincipalProperties> MIxPrincipalPropertiesOf(std::span<const MIxRegion> regions,
                                                               const ZmGePlane& plane) {
  const ZmGeAreaIntegrals integrals = MIxIntegralsOf(regions);
  // The negated test refuses a NaN area along with zero, before anything is divided by it.
  if (!(integrals.area > 0)) {
    return std::nullopt;
  }
  const ZmGeAreaIntegrals centroidal = integrals.aboutCentroid();
  // Moving to the centroid subtracts numbers as large as the moments about the origin, so the
  // noise scales with those: a sum of 1e6 allows 1e-7.
  const double angle = PrincipalAngleOf(centroidal, kMomentNoise * (integrals.xx + integrals.yy));
  const ZmGeAreaIntegrals turned = centroidal.inAxesTurnedBy(angle);
  const ZmGeVector3d firstAxis = plane.planeToWorld() * ZmGeVector3d::atAngle(angle);
  return MIxPrincipalProperties{
      integrals.centroid(),
      angle,
      {firstAxis, plane.normal().cross(firstAxis)},
      {turned.xx, turned.yy},
      {std::sqrt(turned.xx / turned.area), std::sqrt(turned.yy / turned.area)}};
}

std::optional<MIxTorsion> MIxTorsionOf(const MIxRegion& region, const ZmGePlane& plane) {
  const ZmGeCircArc2d* rim = RimOfDisc(region);
  if (!rim) {
    return std::nullopt;
  }
  // Radius 2 gives 8 pi here, and 4 pi once divided by the radius.
  const double polarMoment = kHalfPi * std::pow(rim->radius(), 4);
  return MIxTorsion{polarMoment, polarMoment / rim->radius(),
                    plane.planeToWorld() * ZmGeLift(rim->center())};
}
