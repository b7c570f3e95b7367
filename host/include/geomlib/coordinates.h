#pragma once

#include <cmath>

// The named numbers of a point or vector, which can also be reached by axis.
template <int N>
struct ZmGeCoordinates;

template <>
struct ZmGeCoordinates<2> {
  double x = 0;
  double y = 0;

  constexpr ZmGeCoordinates() = default;
  constexpr ZmGeCoordinates(double xValue, double yValue) : x(xValue), y(yValue) {}

  constexpr double& operator[](int axis) { return axis == 0 ? x : y; }
  constexpr double operator[](int axis) const { return axis == 0 ? x : y; }
  bool isFinite() const { return std::isfinite(x) && std::isfinite(y); }
};

template <>
struct ZmGeCoordinates<3> {
  double x = 0;
  double y = 0;
  double z = 0;

  constexpr ZmGeCoordinates() = default;
  constexpr ZmGeCoordinates(double xValue, double yValue, double zValue)
      : x(xValue), y(yValue), z(zValue) {}

  constexpr double& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
  constexpr double operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
  bool isFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
};
