/*
 * Keeps the rules for valid elliptical surfaces and moves their origin, axes and radii together.
 */
#include "geomlibx/elliptical_surfaces.h"

#include <cmath>
#include <numbers>

#include "geomlib/matrix.h"
#include "geomlib/tolerance.h"

bool ZmGeEllipticalSurface::isValid() const {
  return origin_.isFinite() && axis_.isDirection() && refAxis_.isDirection() &&
         axis_.isPerpendicularTo(refAxis_) && ZmGeIsSize(minorRadius_) &&
         ZmGeIsSize(majorRadius_) && minorRadius_ <= majorRadius_;
}

void ZmGeEllipticalSurface::transformBy(const ZmGeMatrix3d& matrix) {
  // One axis stands for the scale of all, so the matrix must scale evenly.
  const double scale = matrix.xAxis().length();
  majorRadius_ *= scale;
  minorRadius_ *= scale;
  origin_ = matrix * origin_;
  axis_ = (matrix * axis_).normalized();
  refAxis_ = (matrix * refAxis_).normalized();
}

bool ZmGeEllipCone::isValid() const {
  // The angle may have either sign, but neither zero nor a right angle leaves a cone.
  const double opening = std::abs(halfAngle_);
  return ZmGeEllipticalSurface::isValid() && opening > 0 && opening < std::numbers::pi / 2;
}
