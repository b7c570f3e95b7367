/*
 * Keeps positions apart from displacements: the difference of two points is a vector, and a point
 * moved by a vector is a point. Both share one coordinate base, through which values pass between
 * them.
 */
#pragma once

#include "geomlib/vector.h"

// A position. Equality is within the global tolerance.
template <int N>
struct ZmGePoint : ZmGeCoordinates<N> {
  using Vector = ZmGeVector<N>;
  using ZmGeCoordinates<N>::ZmGeCoordinates;

  static const ZmGePoint kOrigin;

  constexpr ZmGePoint& operator+=(const Vector& step) {
    for (int axis = 0; axis < N; ++axis) {
      (*this)[axis] += step[axis];
    }
    return *this;
  }
  constexpr ZmGePoint& operator-=(const Vector& step) { return *this += -step; }

  friend constexpr ZmGePoint operator+(ZmGePoint from, const Vector& step) { return from += step; }
  friend constexpr ZmGePoint operator-(ZmGePoint from, const Vector& step) { return from -= step; }
  friend constexpr Vector operator-(const ZmGePoint& to, const ZmGePoint& from) {
    return to.fromOrigin() - from.fromOrigin();
  }
  // Not transitive: with x at 0, 0.8e-10 and 1.6e-10, neighbours are equal but the outer two are
  // not.
  friend bool operator==(const ZmGePoint& a, const ZmGePoint& b) { return a.isEqualTo(b); }

  constexpr Vector fromOrigin() const {
    Vector vector;
    static_cast<ZmGeCoordinates<N>&>(vector) = *this;
    return vector;
  }

  // The point that lies the given fraction of the way to another.
  constexpr ZmGePoint towards(const ZmGePoint& other, double fraction) const {
    // Weighting both ends gives each back at fractions 0 and 1; from 2 to 10, a quarter gives 1.5
    // + 2.5 = 4.
    return kOrigin + (fromOrigin() * (1 - fraction) + other.fromOrigin() * fraction);
  }
  constexpr ZmGePoint midwayTo(const ZmGePoint& other) const { return towards(other, 0.5); }

  double distanceTo(const ZmGePoint& other) const { return (other - *this).length(); }
  bool isEqualTo(const ZmGePoint& other, const ZmGeTol& tolerance = ZmGeContext::gTol) const {
    return distanceTo(other) <= tolerance.equalPoint();
  }

  // Includes the matrix's translation, which a vector's transformBy leaves out. Callers need the
  // matrix header.
  constexpr ZmGePoint& transformBy(const ZmGeMatrix<N>& matrix) { return *this = matrix * *this; }
};

template <int N>
constexpr ZmGePoint<N> ZmGePoint<N>::kOrigin{};

// The same point in the XY plane of space.
constexpr ZmGePoint3d ZmGeLift(const ZmGePoint2d& point) {
  return {point.x, point.y, 0};
}

// The point without its Z.
constexpr ZmGePoint2d ZmGeFlatten(const ZmGePoint3d& point) {
  // Lifting the result does not restore Z: (1, 2, 5) comes back as (1, 2, 0).
  return {point.x, point.y};
}
