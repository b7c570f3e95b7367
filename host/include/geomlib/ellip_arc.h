#pragma once

#include "geomlib/conic_arc.h"

// An ellipse or a piece of one. Its angles are parameters, not polar angles: `paramInDirection`
// converts. The major axis is the one they count from, and need not be the longer.
template <int N>
class KX_HOST_API ZmGeEllipArc final : public ZmGeConicArc<N> {
 public:
  using Point = ZmGePoint<N>;
  using Vector = ZmGeVector<N>;

  ZmGeEllipArc() = default;
  ZmGeEllipArc(const Point& center, const Vector& majorAxis, const Vector& minorAxis,
               double majorRadius, double minorRadius, double startAngle = 0,
               double sweepAngle = kTwoPi)
      : ZmGeConicArc<N>(center, majorAxis, minorAxis, majorRadius, minorRadius, startAngle,
                        sweepAngle) {}

  // In the plane; a negative sweep is clockwise.
  ZmGeEllipArc(const Point& center, const Vector& majorAxis, double majorRadius, double minorRadius,
               double startAngle = 0, double sweepAngle = kTwoPi) requires(N == 2)
      : ZmGeEllipArc(center, majorAxis, majorAxis.perpendicular(), majorRadius, minorRadius,
                     startAngle, sweepAngle) {}

  // The axes are unit vectors.
  const Vector& majorAxis() const { return this->firstAxis_; }
  const Vector& minorAxis() const { return this->secondAxis_; }
  double majorRadius() const { return this->firstRadius_; }
  double minorRadius() const { return this->secondRadius_; }

  ZmGeEntityKind type() const override {
    return N == 2 ? ZmGeEntityKind::kEllipArc2d : ZmGeEntityKind::kEllipArc3d;
  }
  std::unique_ptr<ZmGeCurve<N>> clone() const override {
    return std::make_unique<ZmGeEllipArc>(*this);
  }
};
