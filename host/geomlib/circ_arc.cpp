/*
 * Builds circular arcs through three points and answers queries about them, with one template for
 * plane and space. Parameters are angles in radians, so a length is the radius times an interval's
 * width. A plane arc carries its direction of travel in the sign of its sweep, a space arc in its
 * normal.
 */
#include "geomlib/circ_arc.h"

template <int N>
std::optional<ZmGeCircArc<N>> ZmGeCircArc<N>::through(const Point& start, const Point& over,
                                                      const Point& end) {
  const Vector first = over - start;
  const Vector second = end - over;
  // Coincident neighbours or points in a line determine no circle.
  if (!first.isDirection() || !second.isDirection() || first.isParallelTo(second)) {
    return std::nullopt;
  }
  // The center lies on the first chord's bisector, on the side to which the way turns.
  const Vector inward = second.orthoProject(first).normalized();
  // For (1,0), (0,1), (-1,0) the depth is 1/√2, the center (0,0) and the sweep π. A negative depth
  // puts the center on the other side of the chord.
  const double depth = (end - start).dot(second) / (2 * second.dot(inward));
  const Point center = start.midwayTo(over) + inward * depth;
  const double radius = center.distanceTo(start);

  // A chord leaves the tangent at its start by half the angle that it spans.
  const Vector tangent = first.normalized() * depth - inward * (first.length() / 2);
  const double sweep = 2 * tangent.angleTo(end - start);
  if constexpr (N == 2) {
    return ZmGeCircArc(center, radius, (start - center).angle(),
                       std::copysign(sweep, first.cross(second)));
  } else {
    return ZmGeCircArc(center, first.cross(second), start - center, radius, 0, sweep);
  }
}

template <int N>
ZmGeEntityKind ZmGeCircArc<N>::type() const {
  return N == 2 ? ZmGeEntityKind::kCircArc2d : ZmGeEntityKind::kCircArc3d;
}

template <int N>
double ZmGeCircArc<N>::nearestParam(const Point& point) const {
  const double param = this->paramInDirection(point - this->center());
  // Beyond the point opposite the middle, the start is nearer: on an arc from 0 to 90 degrees, 350
  // gives the start and 100 the end.
  const bool nearerToStart = param > this->getInterval().middle() + kPi;
  return nearerToStart ? this->startAng() : std::min(param, this->endAng());
}

template <int N>
double ZmGeCircArc<N>::length(const ZmGeInterval& piece) const {
  return radius() * piece.width();
}

template <int N>
std::unique_ptr<ZmGeCurve<N>> ZmGeCircArc<N>::clone() const {
  return std::make_unique<ZmGeCircArc>(*this);
}

template class ZmGeCircArc<2>;
template class ZmGeCircArc<3>;
