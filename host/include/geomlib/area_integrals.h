#pragma once

#include "geomlib/point.h"

// The integrals of 1, x, y, x², y² and xy over a region of the plane. They add up over regions,
// and a hole counts negatively.
struct ZmGeAreaIntegrals {
  double area = 0;
  double x = 0;
  double y = 0;
  double xx = 0;
  double yy = 0;
  double xy = 0;

  constexpr ZmGeAreaIntegrals operator+(const ZmGeAreaIntegrals& other) const {
    return {area + other.area, x + other.x,   y + other.y,
            xx + other.xx,     yy + other.yy, xy + other.xy};
  }
  constexpr ZmGeAreaIntegrals operator*(double factor) const {
    return {area * factor, x * factor, y * factor, xx * factor, yy * factor, xy * factor};
  }
  constexpr ZmGeAreaIntegrals operator-(const ZmGeAreaIntegrals& other) const {
    return *this + other * -1;
  }
  constexpr ZmGeAreaIntegrals& operator+=(const ZmGeAreaIntegrals& other) {
    return *this = *this + other;
  }

  constexpr ZmGePoint2d centroid() const { return {x / area, y / area}; }

  // The integrals over the same region after it has moved by a step.
  constexpr ZmGeAreaIntegrals movedBy(const ZmGeVector2d& step) const {
    return {area,
            x + area * step.x,
            y + area * step.y,
            xx + (2 * x + area * step.x) * step.x,
            yy + (2 * y + area * step.y) * step.y,
            xy + x * step.y + y * step.x + area * step.x * step.y};
  }
  constexpr ZmGeAreaIntegrals aboutCentroid() const { return movedBy(-centroid().fromOrigin()); }

  // The direction, in [-pi/2, pi/2] from X, in which the region reaches furthest from the origin.
  double principalAngle() const { return std::atan2(2 * xy, xx - yy) / 2; }

  // The integrals in coordinates whose X axis is turned by an angle.
  ZmGeAreaIntegrals inAxesTurnedBy(double angle) const {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {area,
            c * x + s * y,
            c * y - s * x,
            c * c * xx + 2 * c * s * xy + s * s * yy,
            s * s * xx - 2 * c * s * xy + c * c * yy,
            c * s * (yy - xx) + (c * c - s * s) * xy};
  }
};
