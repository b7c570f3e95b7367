#pragma once

#include <memory>
#include <vector>

#include "geomlib/bound_block.h"
#include "geomlib/entity.h"

// The parameters from a lower bound to an upper one.
struct ZmGeInterval {
  double lower = 0;
  double upper = 0;

  constexpr double width() const { return upper - lower; }
  constexpr double at(double fraction) const { return lower * (1 - fraction) + upper * fraction; }
  constexpr double middle() const { return at(0.5); }
  constexpr double clamp(double param) const { return std::clamp(param, lower, upper); }
};

// A bounded curve, traced as its parameter grows.
template <int N>
class KX_HOST_API ZmGeCurve : public ZmGeEntity<N> {
 public:
  using Point = ZmGePoint<N>;
  using Vector = ZmGeVector<N>;

  virtual ZmGeInterval getInterval() const = 0;
  virtual Point pointAt(double param) const = 0;
  virtual Vector derivativeAt(double param) const = 0;

  // The curve's interval, cut into pieces on which it is smooth and turns little.
  virtual std::vector<ZmGeInterval> gentlePieces() const = 0;

  // The parameter of the point of the curve that is nearest to the given one.
  virtual double nearestParam(const Point& point) const;
  virtual double length(const ZmGeInterval& piece) const;

  virtual std::unique_ptr<ZmGeCurve> clone() const = 0;
  // Whether the other is of the same kind and made of the very same numbers, so that either can
  // stand for the other.
  virtual bool isSameAs(const ZmGeCurve& other) const = 0;
  // Makes the curve run the other way over the same points.
  virtual void reverseParam() = 0;
  // Cuts off all but a piece of the curve.
  virtual void trimTo(const ZmGeInterval& piece) = 0;

  double startParam() const { return getInterval().lower; }
  double endParam() const { return getInterval().upper; }
  Point startPoint() const { return pointAt(startParam()); }
  Point endPoint() const { return pointAt(endParam()); }
  // The point at the middle parameter.
  Point midPoint() const { return pointAt(getInterval().middle()); }
  bool isClosed(const ZmGeTol& tolerance = ZmGeContext::gTol) const {
    return startPoint().isEqualTo(endPoint(), tolerance);
  }

  double length() const { return length(getInterval()); }
  Point nearestPoint(const Point& point) const { return pointAt(nearestParam(point)); }
  double distanceTo(const Point& point) const { return point.distanceTo(nearestPoint(point)); }

  // The parameter that is reached after this length of curve from its start.
  double paramAtLength(double distance) const;
  // The smallest box along the axes that holds the curve.
  ZmGeBoundBlock<N> orthoBoundBlock() const;
  // Points at equal steps of the parameter, both ends among them.
  std::vector<Point> samplePoints(int stepCount) const;
};
