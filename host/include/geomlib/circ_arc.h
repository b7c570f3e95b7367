#pragma once

#include <optional>

#include "geomlib/conic_arc.h"

// A circle or a piece of one; angles count from its reference vector.
template <int N>
class KX_HOST_API ZmGeCircArc final : public ZmGeConicArc<N> {
 public:
  using Point = ZmGePoint<N>;
  using Vector = ZmGeVector<N>;
  using ZmGeCurve<N>::length;

  ZmGeCircArc() = default;

  // In the plane, with angles from the X axis; a negative sweep is clockwise.
  ZmGeCircArc(const Point& center, double radius, double startAngle = 0,
              double sweepAngle = kTwoPi) requires(N == 2)
      : ZmGeConicArc<N>(center, Vector::kXAxis, Vector::kYAxis, radius, radius, startAngle,
                        sweepAngle) {}

  // In space, turning about the normal.
  ZmGeCircArc(const Point& center, const Vector& normal, const Vector& reference, double radius,
              double startAngle = 0, double sweepAngle = kTwoPi) requires(N == 3)
      : ZmGeConicArc<N>(center, reference.orthoProject(normal), normal.cross(reference), radius,
                        radius, startAngle, sweepAngle) {}
  ZmGeCircArc(const Point& center, const Vector& normal, double radius) requires(N == 3)
      : ZmGeCircArc(center, normal, normal.perpendicular(), radius) {}

  // The arc from the first point over the second to the third, unless they lie on one line.
  static std::optional<ZmGeCircArc> through(const Point& start, const Point& over,
                                            const Point& end);

  double radius() const { return this->firstRadius_; }
  const Vector& refVec() const { return this->firstAxis_; }

  ZmGeEntityKind type() const override;
  double nearestParam(const Point& point) const override;
  double length(const ZmGeInterval& piece) const override;
  std::unique_ptr<ZmGeCurve<N>> clone() const override;
};
