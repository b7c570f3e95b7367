#pragma once

#include "geomlib/curve.h"

// What circular and elliptical arcs share: the points center + u cos(t) + v sin(t) for two
// perpendicular semi-axes. The angle t starts in [0, 2 pi) and grows by at most a full turn.
template <int N>
class KX_HOST_API ZmGeConicArc : public ZmGeCurve<N> {
 public:
  using Point = ZmGePoint<N>;
  using Vector = ZmGeVector<N>;

  const Point& center() const { return center_; }
  Vector firstSemiAxis() const { return firstAxis_ * firstRadius_; }
  Vector secondSemiAxis() const { return secondAxis_ * secondRadius_; }
  double startAng() const { return start_; }
  double endAng() const { return start_ + sweep_; }
  // Always positive: the direction of travel lies in the axes.
  double sweepAng() const { return sweep_; }

  // The direction about which the arc turns; along Z for an arc of the plane.
  ZmGeVector3d normal() const;
  // Seen from above the XY plane.
  bool isClockWise() const { return normal().z < 0; }
  // The parameter, on the whole circle or ellipse, of the point in this direction from the center.
  double paramInDirection(const Vector& direction) const;

  bool isValid() const override;
  void transformBy(const ZmGeMatrix<N>& matrix) override;

  ZmGeInterval getInterval() const override;
  Point pointAt(double param) const override;
  Vector derivativeAt(double param) const override;
  std::vector<ZmGeInterval> gentlePieces() const override;
  void reverseParam() override;
  // Any piece of the whole circle or ellipse will do, so this also extends an arc.
  void trimTo(const ZmGeInterval& piece) override;
  bool isSameAs(const ZmGeCurve<N>& other) const override;

 protected:
  ZmGeConicArc() = default;
  // A negative sweep runs from the start angle away from the second axis.
  ZmGeConicArc(const Point& center, const Vector& firstAxis, const Vector& secondAxis,
               double firstRadius, double secondRadius, double startAngle, double sweepAngle);

  Point center_;
  Vector firstAxis_ = Vector::kXAxis;
  Vector secondAxis_ = Vector::kYAxis;
  double firstRadius_ = 0;
  double secondRadius_ = 0;

 private:
  double start_ = 0;
  double sweep_ = kTwoPi;
};
