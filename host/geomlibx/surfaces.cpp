/*
 * Answers nearest point, normal and signed height for surfaces of revolution by way of a flat
 * problem. A point is taken into the half-plane through it and the axis, with x the distance from
 * the axis and y the distance along it; `contactNear` of each kind solves it there, and the same
 * half-plane's matrix takes the answer back to space.
 */
#include "geomlibx/surfaces.h"

ZmGeVector3d ZmGeRoundSurface::normalNear(const ZmGePoint3d& point) const {
  return halfPlaneThrough(point) * ZmGeLift(contactInHalfPlaneOf(point).normal);
}

ZmGePoint3d ZmGeRoundSurface::nearestPoint(const ZmGePoint3d& point) const {
  return halfPlaneThrough(point) * ZmGeLift(contactInHalfPlaneOf(point).point);
}

double ZmGeRoundSurface::heightOf(const ZmGePoint3d& point) const {
  const ZmGeVector3d offset = point - nearestPoint(point);
  // Positive on the side the normal points to: a point 3 from the centre of a sphere of radius 5
  // has height -2.
  return std::copysign(offset.length(), offset.dot(normalNear(point)));
}

bool ZmGeRoundSurface::isValid() const {
  return axis_.isValid() && ZmGeIsSize(radius_);
}

bool ZmGeRoundSurface::isSameAs(const ZmGeRoundSurface& other) const {
  // The type comes first because the cone and the torus cast `other` to their own class once this
  // has passed. Equal cylinders with different axis origins are not the same here.
  return other.type() == type() && ZmGeIsSame(radius_, other.radius_) &&
         ZmGeIsSame(axis_.pointOnLine(), other.axis_.pointOnLine()) &&
         ZmGeIsSame(axis_.direction(), other.axis_.direction());
}

bool ZmGeCone::isSameAs(const ZmGeRoundSurface& other) const {
  return ZmGeRoundSurface::isSameAs(other) &&
         ZmGeIsSame(halfAngle_, static_cast<const ZmGeCone&>(other).halfAngle_);
}

bool ZmGeTorus::isSameAs(const ZmGeRoundSurface& other) const {
  return ZmGeRoundSurface::isSameAs(other) &&
         ZmGeIsSame(minorRadius_, static_cast<const ZmGeTorus&>(other).minorRadius_);
}

void ZmGeRoundSurface::transformBy(const ZmGeMatrix3d& matrix) {
  // The x axis gives the scale for the radius, so the matrix must scale evenly.
  radius_ *= matrix.xAxis().length();
  axis_.transformBy(matrix);
}

ZmGeRoundSurface::Contact ZmGeRoundSurface::contactOnCircle(const ZmGePoint2d& center,
                                                            double radius,
                                                            const ZmGePoint2d& point) {
  const ZmGeVector2d normal =
      point == center ? ZmGeVector2d::kXAxis : (point - center).normalized();
  return {center + normal * radius, normal};
}

ZmGeMatrix3d ZmGeRoundSurface::halfPlaneThrough(const ZmGePoint3d& point) const {
  const ZmGeVector3d& along = axis_.direction();
  // A point on the axis lies in every half-plane; any perpendicular will do.
  const ZmGeVector3d outward = axis_.contains(point)
                                   ? along.perpendicular()
                                   : (point - axis_.nearestPoint(point)).normalized();
  return {axis_.pointOnLine(), outward, along, outward.cross(along)};
}

ZmGeRoundSurface::Contact ZmGeRoundSurface::contactInHalfPlaneOf(const ZmGePoint3d& point) const {
  return contactNear({axis_.distanceTo(point), axis_.parameterOf(point)});
}

ZmGeRoundSurface::Contact ZmGeCylinder::contactNear(const ZmGePoint2d& point) const {
  return {{radius_, point.y}, ZmGeVector2d::kXAxis};
}

bool ZmGeCone::isValid() const {
  const double opening = std::abs(halfAngle_);
  return ZmGeRoundSurface::isValid() && opening > 0 && opening < kHalfPi;
}

ZmGeRoundSurface::Contact ZmGeCone::contactNear(const ZmGePoint2d& point) const {
  const ZmGeVector2d normal = ZmGeVector2d::atAngle(-halfAngle_);
  // The cone's profile is a line through (radius, 0) leaning by the half angle. With radius 2 and
  // 45 degrees it meets the axis at y = -2.
  const ZmGePoint2d foot = ZmGeLine2d({radius_, 0}, normal.perpendicular()).nearestPoint(point);
  // A foot across the axis belongs to the profile's continuation beyond the apex, so the apex
  // itself is nearest; the normal remains the profile's.
  const bool pastApex = foot.x < 0;
  return {pastApex ? ZmGePoint2d(0, axis().parameterOf(apex())) : foot, normal};
}

ZmGeRoundSurface::Contact ZmGeSphere::contactNear(const ZmGePoint2d& point) const {
  return contactOnCircle(ZmGePoint2d::kOrigin, radius_, point);
}

bool ZmGeTorus::isValid() const {
  return ZmGeRoundSurface::isValid() && ZmGeIsSize(minorRadius_);
}

void ZmGeTorus::transformBy(const ZmGeMatrix3d& matrix) {
  minorRadius_ *= matrix.xAxis().length();
  ZmGeRoundSurface::transformBy(matrix);
}

ZmGeRoundSurface::Contact ZmGeTorus::contactNear(const ZmGePoint2d& point) const {
  return contactOnCircle({radius_, 0}, minorRadius_, point);
}
