/*
 * Builds an inertia tensor from second moments about the origin and derives principal moments,
 * radii of gyration and axis angles from it. The queries leave the stored rows unchanged, so
 * results about the centre of mass need TranslateBy first. Moments and angles come from the same
 * axis solver and so share its axis order, which is not sorted by size.
 */
#include "modelquery/inertia_tensor.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kAxisCount = 3;

// Jacobi's method converges quadratically, so this is ample.
constexpr int kJacobiSweeps = 12;

// Products this far below the moments are rounding, and must not turn the axes of a round solid.
constexpr double kNegligibleProduct = 1e-11;

}  // namespace

MIxInertiaTensor::MIxInertiaTensor(const MIxMoments& mass) {
  const double trace = mass.second[0].x + mass.second[1].y + mass.second[2].z;
  for (int row = 0; row < kAxisCount; ++row) {
    entries_[row] = ZmGeVector3d::alongAxis(row) * trace - mass.second[row];
  }
}

// Subtracting makes this a shift from the origin to the centre of mass, not the reverse: mass 2 at
// (3, 0, 0) takes 18 off the Y and Z moments.
void MIxInertiaTensor::TranslateBy(const ZmGePoint3d& center, double mass) {
  const MIxMoments pointMass{mass, {}, {}};
  const MIxInertiaTensor offset(pointMass.Moved(ZmGeMatrix3d::translation(center.fromOrigin())));
  for (int row = 0; row < kAxisCount; ++row) {
    entries_[row] -= offset.entries_[row];
  }
}

ZmGeVector3d MIxInertiaTensor::CalcPrinciples() const {
  const ZmGeMatrix3d axes = PrincipalAxes();
  ZmGeVector3d moments;
  for (int axis = 0; axis < kAxisCount; ++axis) {
    moments[axis] = Between(axes.axis(axis), axes.axis(axis));
  }
  return moments;
}

ZmGeVector3d MIxInertiaTensor::CalcRadiiOfGyration(double mass) const {
  ZmGeVector3d radii = CalcPrinciples() / mass;
  for (int axis = 0; axis < kAxisCount; ++axis) {
    // Rounding can leave a tiny moment just below 0, whose root would be NaN.
    radii[axis] = std::sqrt(std::max(radii[axis], 0.0));
  }
  return radii;
}

ZmGeVector3d MIxInertiaTensor::CalcPrincipleRotations() const {
  const ZmGeMatrix3d axes = PrincipalAxes();
  const ZmGeVector3d& x = axes.xAxis();
  // Turns about the fixed X, then Y, then Z axis; subtracting from 0 avoids an angle of -0.
  return {std::atan2(axes.yAxis().z, axes.zAxis().z), std::atan2(0 - x.z, std::hypot(x.x, x.y)),
          std::atan2(x.y, x.x)};
}

// Each step turns two axes about the third, by the least angle that cancels their product.
ZmGeMatrix3d MIxInertiaTensor::PrincipalAxes() const {
  ZmGeMatrix3d axes;
  for (int step = 0; step < kJacobiSweeps * kAxisCount; ++step) {
    const ZmGeVector3d u = axes.axis((step + 1) % kAxisCount);
    const ZmGeVector3d v = axes.axis((step + 2) % kAxisCount);
    const double product = Between(u, v);
    if (std::abs(product) > kNegligibleProduct * (Between(u, u) + Between(v, v))) {
      const double difference = Between(u, u) - Between(v, v);
      // Using the difference's size keeps the turn within 45 degrees: equal moments with product 1
      // give atan2(1, 0), halved to 45.
      const double doubled =
          std::atan2(difference < 0 ? -product : product, std::abs(difference) / 2);
      axes = ZmGeMatrix3d::rotation(doubled / 2, u.cross(v)) * axes;
    }
  }
  return axes;
}

double MIxInertiaTensor::Between(const ZmGeVector3d& first, const ZmGeVector3d& second) const {
  return first.dot({entries_[0].dot(second), entries_[1].dot(second), entries_[2].dot(second)});
}
