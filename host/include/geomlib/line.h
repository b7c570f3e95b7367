/*
 * Holds an endless line as a root point and a unit direction, and measures points and other lines
 * against it. As the direction has length 1, a parameter is a signed distance from the root, which
 * the nearest point, the distance and the intersection all rely on.
 */
#pragma once

#include <optional>

#include "geomlib/matrix.h"

// A straight line without ends. It starts as the X axis.
template <int N>
class ZmGeLine {
 public:
  using Point = ZmGePoint<N>;
  using Vector = ZmGeVector<N>;

  constexpr ZmGeLine() = default;
  // A zero direction, as from two identical points, stays zero here, and isValid then returns
  // false.
  ZmGeLine(const Point& root, const Vector& direction)
      : root_(root), direction_(direction.normalized()) {}
  ZmGeLine(const Point& root, const Point& through) : ZmGeLine(root, through - root) {}

  const Point& pointOnLine() const { return root_; }
  // A unit vector.
  const Vector& direction() const { return direction_; }
  bool isValid() const { return root_.isFinite() && direction_.isDirection(); }

  Point pointAt(double distance) const { return root_ + direction_ * distance; }
  double parameterOf(const Point& point) const { return (point - root_).dot(direction_); }
  Point nearestPoint(const Point& point) const { return pointAt(parameterOf(point)); }
  double distanceTo(const Point& point) const { return point.distanceTo(nearestPoint(point)); }
  bool contains(const Point& point, const ZmGeTol& tolerance = ZmGeContext::gTol) const {
    return distanceTo(point) <= tolerance.equalPoint();
  }

  // The one point that the lines share; parallel and skew lines have none.
  std::optional<Point> intersection(const ZmGeLine& other,
                                    const ZmGeTol& tolerance = ZmGeContext::gTol) const {
    const Vector across = direction_.orthoProject(other.direction_);
    if (across.isZeroLength(tolerance)) {
      return std::nullopt;
    }
    // Since `across` is perpendicular to the other line, this step cancels the offset between
    // them. From the origin along X, against a line through (3, 0) along (1, 1), `across` is (0.5,
    // -0.5) and the distance 1.5 / 0.5 = 3.
    const Point nearest = pointAt((other.root_ - root_).dot(across) / across.dot(across));
    const bool skew = N == 3 && !other.contains(nearest, tolerance);
    return skew ? std::nullopt : std::optional(nearest);
  }

  ZmGeLine getPerpLine(const Point& through) const { return {through, direction_.perpendicular()}; }
  ZmGeLine reversed() const { return {root_, -direction_}; }
  ZmGeLine& transformBy(const ZmGeMatrix<N>& matrix) {
    // Going through the constructor makes the direction a unit vector again after a scaling
    // matrix.
    return *this = ZmGeLine(matrix * root_, matrix * direction_);
  }

  // Roots are compared too, so one line held with two different roots is unequal to itself.
  bool operator==(const ZmGeLine& other) const = default;

 private:
  Point root_;
  Vector direction_ = Vector::kXAxis;
};
