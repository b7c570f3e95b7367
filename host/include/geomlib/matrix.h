#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "geomlib/point.h"

// An affine transformation, held as the coordinate system that it takes the world's to.
// It starts as the identity; in `a * b`, `b` acts first.
template <int N>
class ZmGeMatrix {
 public:
  using Point = ZmGePoint<N>;
  using Vector = ZmGeVector<N>;

  static const ZmGeMatrix kIdentity;

  constexpr ZmGeMatrix() {
    for (int index = 0; index < N; ++index) {
      axes_[index] = Vector::alongAxis(index);
    }
  }
  constexpr ZmGeMatrix(const Point& origin, const Vector& xAxis,
                       const Vector& yAxis) requires(N == 2)
      : origin_(origin), axes_{xAxis, yAxis} {}
  constexpr ZmGeMatrix(const Point& origin, const Vector& xAxis, const Vector& yAxis,
                       const Vector& zAxis) requires(N == 3)
      : origin_(origin), axes_{xAxis, yAxis, zAxis} {}

  static constexpr ZmGeMatrix translation(const Vector& step) {
    ZmGeMatrix matrix;
    matrix.origin_ += step;
    return matrix;
  }

  static ZmGeMatrix scaling(double factor, const Point& center = Point::kOrigin) {
    return about(center, [&](const Vector& axis) { return axis * factor; });
  }

  // A counter-clockwise turn of the plane.
  static ZmGeMatrix rotation(double angle, const Point& center = Point::kOrigin) requires(N == 2) {
    return about(center, [&](const Vector& axis) {
      return axis * std::cos(angle) + axis.perpendicular() * std::sin(angle);
    });
  }

  // A right-handed turn about a line in space.
  static ZmGeMatrix rotation(double angle, const Vector& direction,
                             const Point& center = Point::kOrigin) requires(N == 3) {
    const Vector unit = direction.normalized();
    return about(center, [&](const Vector& axis) {
      const Vector across = axis.orthoProject(unit);
      return axis - across + across * std::cos(angle) + unit.cross(across) * std::sin(angle);
    });
  }

  // The mirror image in the line or plane that has this point and normal.
  static ZmGeMatrix reflection(const Point& point, const Vector& normal) {
    return about(point, [&](const Vector& axis) { return 2 * axis.orthoProject(normal) - axis; });
  }

  constexpr const Point& origin() const { return origin_; }
  constexpr const Vector& axis(int index) const { return axes_[index]; }
  constexpr const Vector& xAxis() const { return std::get<0>(axes_); }
  constexpr const Vector& yAxis() const { return std::get<1>(axes_); }
  constexpr const Vector& zAxis() const { return std::get<2>(axes_); }
  constexpr void setOrigin(const Point& origin) { origin_ = origin; }

  // An entry of the homogeneous matrix, counted from 0; column N is the translation.
  constexpr double operator()(int row, int column) const {
    if (row == N) {
      return column == N ? 1 : 0;
    }
    return column == N ? origin_[row] : axes_[column][row];
  }

  constexpr void getCoordSystem(Point& origin, Vector& x, Vector& y, Vector& z) const {
    origin = origin_;
    x = xAxis();
    y = yAxis();
    z = zAxis();
  }
  constexpr ZmGeMatrix& setCoordSystem(const Point& origin, const Vector& x, const Vector& y,
                                       const Vector& z) {
    return *this = ZmGeMatrix(origin, x, y, z);
  }

  constexpr Vector operator*(const Vector& vector) const {
    Vector image;
    for (int index = 0; index < N; ++index) {
      image += axes_[index] * vector[index];
    }
    return image;
  }
  constexpr Point operator*(const Point& point) const {
    return origin_ + *this * point.fromOrigin();
  }
  constexpr ZmGeMatrix operator*(ZmGeMatrix first) const {
    first.origin_.transformBy(*this);
    for (Vector& axis : first.axes_) {
      axis.transformBy(*this);
    }
    return first;
  }
  bool operator==(const ZmGeMatrix& other) const = default;

  constexpr double determinant() const { return xAxis().dot(cofactors(0)); }
  bool isFinite() const {
    return origin_.isFinite() && std::ranges::all_of(axes_, &Vector::isFinite);
  }
  bool isSingular() const { return !std::isnormal(determinant()); }

  // The transformation that undoes this one; that of a singular matrix is not finite.
  constexpr ZmGeMatrix inverse() const {
    ZmGeMatrix result;
    for (int row = 0; row < N; ++row) {
      const Vector entries = cofactors(row) / determinant();
      for (int column = 0; column < N; ++column) {
        result.axes_[column][row] = entries[column];
      }
    }
    result.origin_ -= result * origin_.fromOrigin();
    return result;
  }

 private:
  template <class LinearMap>
  static ZmGeMatrix about(const Point& fixedPoint, LinearMap map) {
    ZmGeMatrix matrix;
    for (Vector& axis : matrix.axes_) {
      axis = map(axis);
    }
    matrix.origin_ = fixedPoint - matrix * fixedPoint.fromOrigin();
    return matrix;
  }

  constexpr Vector cofactors(int column) const {
    if constexpr (N == 2) {
      return column == 0 ? -yAxis().perpendicular() : xAxis().perpendicular();
    } else {
      return axes_[(column + 1) % N].cross(axes_[(column + 2) % N]);
    }
  }

  Point origin_;
  std::array<Vector, N> axes_;
};

template <int N>
constexpr ZmGeMatrix<N> ZmGeMatrix<N>::kIdentity{};

// The transformation of space that acts so on the XY plane and leaves Z alone.
constexpr ZmGeMatrix3d ZmGeLift(const ZmGeMatrix2d& matrix) {
  return {ZmGeLift(matrix.origin()), ZmGeLift(matrix.xAxis()), ZmGeLift(matrix.yAxis()),
          ZmGeVector3d::kZAxis};
}

// What the transformation does to the XY plane, seen along Z.
constexpr ZmGeMatrix2d ZmGeFlatten(const ZmGeMatrix3d& matrix) {
  return {ZmGeFlatten(matrix.origin()), ZmGeFlatten(matrix.xAxis()), ZmGeFlatten(matrix.yAxis())};
}
