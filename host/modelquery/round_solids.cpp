/*
 * Makes a frustum, a sphere and a torus directly from closed formulas, each as a shape with its
 * faces, their areas and the volume moments. Sizes are checked first, and one that does not pass
 * gives no shape. Moments are worked out about a local Z axis and then moved into place.
 */
#include <cmath>

#include "geomlib/circ_arc.h"
#include "modelquery/primitives.h"

namespace {

using Index = MIxShape::Index;

// The face gets no loops, because a whole sphere or torus closes on itself and has no edge.
MIxShape WithOneFace(MIxElement::RoundSurface surface, double area, const MIxMoments& moments) {
  MIxShape shape;
  shape.Add({MIxKind::kFace, {}, {}, std::move(surface), area});
  shape.SetVolumeMoments(moments);
  return shape;
}

// Adds a flat round face, and gives the loop that its edge makes on the face beside it.
Index AddDisc(MIxShape& shape, const ZmGePlane& plane, double radius, NMxRole role,
              NMxRole neighbour) {
  const NMxName name{.role = role};
  auto circle = std::make_shared<ZmGeCircArc3d>(plane.pointOnPlane(), plane.normal(), radius);
  const Index vertex = shape.Add({MIxKind::kVertex, name, {}, circle->startPoint()});
  const Index edge = shape.Add({MIxKind::kEdge, name, {vertex, vertex}, std::move(circle)});
  const Index loop = shape.Add({MIxKind::kLoop, name, {edge}});
  shape.Add({MIxKind::kFace, name, {loop}, plane, kPi * radius * radius});
  // The one circular edge serves two loops, the disc's own and this one, which the caller must
  // hand to the neighbouring face.
  return shape.Add({MIxKind::kLoop, {.role = neighbour}, {edge}});
}

}  // namespace

std::optional<MIxShape> MIxMakeFrustum(const ZmGePlane& base, double baseRadius, double topRadius,
                                       double height) {
  // Equal radii would make a cylinder with a cone angle of 0, so the difference has to pass as a
  // size too.
  const double widening = topRadius - baseRadius;
  if (!ZmGeIsSize(baseRadius) || !ZmGeIsSize(topRadius) || !ZmGeIsSize(height) ||
      !ZmGeIsSize(std::abs(widening))) {
    return std::nullopt;
  }
  MIxShape shape;
  // The base plane is reversed so that both discs face out of the solid.
  const std::vector<Index> rims = {
      AddDisc(shape, base.reversed(), baseRadius, NMxRole::kStart, NMxRole::kSide),
      AddDisc(shape, base.offsetBy(height), topRadius, NMxRole::kEnd, NMxRole::kFarRim)};
  auto cone = std::make_shared<ZmGeCone>(base.pointOnPlane(), base.normal(), baseRadius,
                                         std::atan2(widening, height));
  // Radii 5 and 2 with height 4 have a slant of 5 and an area of 35 pi.
  const double area = kPi * (baseRadius + topRadius) * std::hypot(widening, height);
  shape.Add({MIxKind::kFace, {.role = NMxRole::kSide}, rims, std::move(cone), area});
  shape.SetVolumeMoments(
      MIxMoments::OfFrustum(baseRadius, topRadius, height).Moved(base.planeToWorld()));
  return shape;
}

std::optional<MIxShape> MIxMakeSphere(const ZmGePoint3d& center, double radius) {
  if (!ZmGeIsSize(radius)) {
    return std::nullopt;
  }
  const double area = 4 * kPi * radius * radius;
  const double volume = area * radius / 3;
  // The integral of x squared over the ball, the same along each axis, so a shift without a turn
  // is enough to place it.
  const double spread = volume * radius * radius / 5;
  return WithOneFace(std::make_shared<ZmGeSphere>(center, radius), area,
                     MIxMoments::AboutZAxis(volume, 0, spread, spread)
                         .Moved(ZmGeMatrix3d::translation(center.fromOrigin())));
}

std::optional<MIxShape> MIxMakeTorus(const ZmGePlane& midPlane, double majorRadius,
                                     double minorRadius) {
  // The difference of the radii must be a size as well, which keeps the tube clear of the axis.
  if (!ZmGeIsSize(minorRadius) || !ZmGeIsSize(majorRadius - minorRadius)) {
    return std::nullopt;
  }
  const double area = kTwoPi * majorRadius * kTwoPi * minorRadius;
  const double volume = area * minorRadius / 2;
  const double axial = volume * minorRadius * minorRadius / 4;
  // Radii 3 and 1 give a volume of 6 pi^2, 1.5 pi^2 along the axis and 29.25 pi^2 across it.
  const double radial = (volume * majorRadius * majorRadius + 3 * axial) / 2;
  return WithOneFace(
      std::make_shared<ZmGeTorus>(midPlane.pointOnPlane(), midPlane.normal(), majorRadius,
                                  minorRadius),
      area, MIxMoments::AboutZAxis(volume, 0, radial, axial).Moved(midPlane.planeToWorld()));
}
