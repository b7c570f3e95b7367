#pragma once

#include <cmath>

#include "geomlib/angle.h"
#include "geomlib/coordinates.h"
#include "geomlib/forward.h"
#include "geomlib/tolerance.h"

// A displacement or direction. Equality is within the global tolerance.
template <int N>
struct ZmGeVector : ZmGeCoordinates<N> {
  using ZmGeCoordinates<N>::ZmGeCoordinates;

  static const ZmGeVector kXAxis;
  static const ZmGeVector kYAxis;
  static const ZmGeVector kZAxis;

  static constexpr ZmGeVector alongAxis(int axis) {
    ZmGeVector unit;
    unit[axis] = 1;
    return unit;
  }

  // The unit vector of the XY plane at an angle from the X axis.
  static ZmGeVector atAngle(double angle) {
    return kXAxis * std::cos(angle) + kYAxis * std::sin(angle);
  }

  constexpr ZmGeVector& operator+=(const ZmGeVector& other) {
    for (int axis = 0; axis < N; ++axis) {
      (*this)[axis] += other[axis];
    }
    return *this;
  }
  constexpr ZmGeVector& operator*=(double factor) {
    for (int axis = 0; axis < N; ++axis) {
      (*this)[axis] *= factor;
    }
    return *this;
  }
  constexpr ZmGeVector& operator/=(double divisor) {
    for (int axis = 0; axis < N; ++axis) {
      (*this)[axis] /= divisor;
    }
    return *this;
  }
  constexpr ZmGeVector& operator-=(const ZmGeVector& other) { return *this += other * -1; }

  friend constexpr ZmGeVector operator+(ZmGeVector a, const ZmGeVector& b) { return a += b; }
  friend constexpr ZmGeVector operator-(ZmGeVector a, const ZmGeVector& b) { return a -= b; }
  // Subtracting from zero, unlike negating, never shows a client a negative zero.
  friend constexpr ZmGeVector operator-(const ZmGeVector& a) { return ZmGeVector() - a; }
  friend constexpr ZmGeVector operator*(ZmGeVector a, double factor) { return a *= factor; }
  friend constexpr ZmGeVector operator*(double factor, ZmGeVector a) { return a *= factor; }
  friend constexpr ZmGeVector operator/(ZmGeVector a, double divisor) { return a /= divisor; }
  friend bool operator==(const ZmGeVector& a, const ZmGeVector& b) { return a.isEqualTo(b); }

  constexpr double dot(const ZmGeVector& other) const {
    double sum = 0;
    for (int axis = 0; axis < N; ++axis) {
      sum += (*this)[axis] * other[axis];
    }
    return sum;
  }

  // A vector in space; in the plane, its only component.
  constexpr auto cross(const ZmGeVector& other) const {
    const double aboutZ = this->x * other.y - this->y * other.x;
    if constexpr (N == 2) {
      return aboutZ;
    } else {
      return ZmGeVector(this->y * other.z - this->z * other.y,
                        this->z * other.x - this->x * other.z, aboutZ);
    }
  }

  double length() const { return std::sqrt(dot(*this)); }

  // The unit vector in this direction; a zero vector stays zero.
  ZmGeVector normalized() const {
    const double size = length();
    return size > 0 ? *this / size : ZmGeVector();
  }

  // A quarter turn to the left in the plane. In space, the unit perpendicular that is nearest to
  // the X axis, or to the Y axis for a vector that runs mostly along X.
  ZmGeVector perpendicular() const {
    if constexpr (N == 2) {
      return {0 - this->y, this->x};
    } else {
      const bool mostlyAlongX = std::abs(this->x) > std::hypot(this->y, this->z);
      return (mostlyAlongX ? kYAxis : kXAxis).orthoProject(*this).normalized();
    }
  }

  // What is left of this vector without its part along the normal.
  ZmGeVector orthoProject(const ZmGeVector& normal) const {
    const ZmGeVector unit = normal.normalized();
    return *this - unit * dot(unit);
  }

  // The angle from the X axis, in [0, 2 pi).
  double angle() const { return ZmGeNormalizeAngle(std::atan2(this->y, this->x)); }

  // The smaller angle between the two, in [0, pi].
  double angleTo(const ZmGeVector& other) const {
    const ZmGeVector a = normalized();
    const ZmGeVector b = other.normalized();
    return 2 * std::atan2((a - b).length(), (a + b).length());
  }

  // The right-handed turn about an axis that takes this vector to the other, in [0, 2 pi).
  double angleTo(const ZmGeVector& other, const ZmGeVector& axis) const {
    const double sine = cross(other).dot(axis.normalized());
    return ZmGeNormalizeAngle(std::atan2(sine, orthoProject(axis).dot(other)));
  }

  bool isZeroLength(const ZmGeTol& tolerance = ZmGeContext::gTol) const {
    return length() <= tolerance.equalVector();
  }
  // Whether the vector is finite and long enough to point somewhere.
  bool isDirection() const { return std::isfinite(length()) && !isZeroLength(); }
  bool isEqualTo(const ZmGeVector& other, const ZmGeTol& tolerance = ZmGeContext::gTol) const {
    return (*this - other).isZeroLength(tolerance);
  }
  bool isParallelTo(const ZmGeVector& other, const ZmGeTol& tolerance = ZmGeContext::gTol) const {
    return normalized().orthoProject(other).isZeroLength(tolerance);
  }
  bool isPerpendicularTo(const ZmGeVector& other,
                         const ZmGeTol& tolerance = ZmGeContext::gTol) const {
    return std::abs(normalized().dot(other.normalized())) <= tolerance.equalVector();
  }

  constexpr ZmGeVector& transformBy(const ZmGeMatrix<N>& matrix) { return *this = matrix * *this; }
};

template <int N>
constexpr ZmGeVector<N> ZmGeVector<N>::kXAxis = alongAxis(0);
template <int N>
constexpr ZmGeVector<N> ZmGeVector<N>::kYAxis = alongAxis(1);
template <int N>
constexpr ZmGeVector<N> ZmGeVector<N>::kZAxis = ZmGeVector3d::alongAxis(2);

// The same vector in the XY plane of space.
constexpr ZmGeVector3d ZmGeLift(const ZmGeVector2d& vector) {
  return {vector.x, vector.y, 0};
}

// The vector without its Z.
constexpr ZmGeVector2d ZmGeFlatten(const ZmGeVector3d& vector) {
  return {vector.x, vector.y};
}
