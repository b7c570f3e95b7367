/*
 * Finds the planes that touch a round surface and are either parallel to a given plane or pass
 * through a given line. Both start from unit normals, which `ContactFor` turns into touching
 * points or rejects. For a line the normals are only candidates, and a plane is kept if its
 * touching point lies on it; a torus has no candidates, so the result is empty.
 */
#include "geomlibx/tangent_planes.h"

#include <cmath>
#include <optional>

namespace {

// Square roots lose half the digits of a line that only just touches.
constexpr ZmGeTol kTouching(1e-7, 1e-7);

// A point of the tangent plane that has this unit normal, if there is such a plane.
std::optional<ZmGePoint3d> ContactFor(const ZmGeRoundSurface& surface, const ZmGeVector3d& normal) {
  const ZmGeVector3d& axis = surface.axisOfSymmetry();
  if (const auto* sphere = dynamic_cast<const ZmGeSphere*>(&surface)) {
    return sphere->center() + normal * sphere->radius();
  }
  if (const auto* torus = dynamic_cast<const ZmGeTorus*>(&surface)) {
    const ZmGeVector3d outwards = normal.orthoProject(axis).normalized();
    // First out to the middle of the tube, then to its skin: radii 10 and 2 with a normal square
    // to the axis touch 12 from the centre.
    return torus->center() + outwards * torus->majorRadius() + normal * torus->minorRadius();
  }
  const ZmGePoint3d outside = surface.axis().pointOnLine() + normal.orthoProject(axis);
  // A cylinder or cone has normals at one fixed angle to its axis only, so the surface's own
  // normal on that side must agree with the one asked for.
  if (!surface.normalNear(outside).isEqualTo(normal, kTouching)) {
    return std::nullopt;
  }
  return surface.nearestPoint(outside);
}

// The unit vectors across a direction whose dot product with `vector` is `product`.
std::vector<ZmGeVector3d> NormalsAcross(const ZmGeVector3d& direction, const ZmGeVector3d& vector,
                                        double product) {
  const ZmGeVector3d across = vector.orthoProject(direction);
  if (!across.isDirection()) {
    return {};
  }
  // With a product of 3 and a length of 6 the cosine is 0.5, giving normals 60 degrees to either
  // side. Clamping saves a touching line from rounding, but also lets through a line that cuts the
  // surface; the contact test in the caller drops that one.
  const double cosine = std::clamp(product / across.length(), -1.0, 1.0);
  const ZmGeVector3d along = across.normalized() * cosine;
  const ZmGeVector3d aside = direction.cross(across.normalized()) * std::sqrt(1 - cosine * cosine);
  return {along + aside, along - aside};
}

std::vector<ZmGeVector3d> CandidateNormals(const ZmGeRoundSurface& surface,
                                           const ZmGeLine3d& line) {
  const ZmGeVector3d toLine = line.pointOnLine() - surface.axis().pointOnLine();
  if (const auto* cone = dynamic_cast<const ZmGeCone*>(&surface)) {
    // Matches the tilt of the cone's normal in `contactNear`, whose part along the axis is -sin of
    // the half angle.
    return NormalsAcross(line.direction(), cone->axisOfSymmetry(), -std::sin(cone->halfAngle()));
  }
  if (const auto* sphere = dynamic_cast<const ZmGeSphere*>(&surface)) {
    return NormalsAcross(line.direction(), toLine, sphere->radius());
  }
  const auto* cylinder = dynamic_cast<const ZmGeCylinder*>(&surface);
  if (!cylinder) {
    return {};
  }
  // Along the axis, the plane must lie one radius from it, as for a sphere; otherwise the normal
  // is square to both line and axis, wherever the line lies.
  return line.direction().isParallelTo(cylinder->axisOfSymmetry())
             ? NormalsAcross(line.direction(), toLine, cylinder->radius())
             : NormalsAcross(line.direction(), cylinder->axisOfSymmetry(), 0);
}

}  // namespace

std::vector<ZmGePlane> ZmGeTangentPlanes(const ZmGeRoundSurface& surface,
                                         const ZmGePlane& parallel) {
  std::vector<ZmGePlane> planes;
  for (const ZmGePlane& side : {parallel, parallel.reversed()}) {
    if (const std::optional<ZmGePoint3d> contact = ContactFor(surface, side.normal())) {
      planes.emplace_back(*contact, side.xAxis(), side.yAxis());
    }
  }
  return planes;
}

std::vector<ZmGePlane> ZmGeTangentPlanes(const ZmGeRoundSurface& surface, const ZmGeLine3d& line) {
  std::vector<ZmGePlane> planes;
  for (const ZmGeVector3d& normal : CandidateNormals(surface, line)) {
    // The second axis is chosen so that the plane's normal, direction x (normal x direction), is
    // the candidate again.
    const ZmGePlane plane(line.pointOnLine(), line.direction(), normal.cross(line.direction()));
    const std::optional<ZmGePoint3d> contact = ContactFor(surface, normal);
    if (contact && plane.contains(*contact, kTouching)) {
      planes.push_back(plane);
    }
  }
  return planes;
}
