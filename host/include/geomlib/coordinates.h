#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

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

// Whether two numbers are the very same, bit for bit. Equal within a tolerance is not enough for
// one to stand for the other wherever it is read.
inline bool ZmGeIsSame(double first, double second) {
  return std::bit_cast<std::uint64_t>(first) == std::bit_cast<std::uint64_t>(second);
}

template <int N>
bool ZmGeIsSame(const ZmGeCoordinates<N>& first, const ZmGeCoordinates<N>& second) {
  for (int axis = 0; axis < N; ++axis) {
    if (!ZmGeIsSame(first[axis], second[axis])) {
      return false;
    }
  }
  return true;
}
