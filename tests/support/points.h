#pragma once

#include <gmock/gmock.h>

#include <vector>

#include "geomlib/point.h"
#include "support/late.h"

inline constexpr double kTestTolerance = 1e-9;

// The coordinates of a point or a vector: a value, or an object with the properties X, Y and Z.
template <class Subject>
std::vector<double> CoordinatesOf(const Subject& subject, std::size_t count) {
  std::vector<double> coordinates;
  if constexpr (requires { subject.z; }) {
    coordinates = {subject.x, subject.y, subject.z};
  } else if constexpr (requires { subject.y; }) {
    coordinates = {subject.x, subject.y};
  } else {
    static constexpr const wchar_t* kNames[] = {L"X", L"Y", L"Z"};
    for (std::size_t axis = 0; axis < count; ++axis)
      coordinates.push_back(Late(subject)(kNames[axis]).Number());
  }
  return coordinates;
}

MATCHER_P(HasCoordinates, expected, "is at " + testing::PrintToString(expected)) {
  const std::vector<double> actual = CoordinatesOf(arg, expected.size());
  *result_listener << "which is at " << testing::PrintToString(actual);
  return testing::Value(actual, testing::Pointwise(testing::DoubleNear(kTestTolerance), expected));
}

// Matches a point or a vector, in space or in the plane.
inline auto IsPoint(double x, double y, double z) {
  return HasCoordinates(std::vector{x, y, z});
}

inline auto IsPoint(double x, double y) {
  return HasCoordinates(std::vector{x, y});
}

template <int N>
auto IsPoint(const ZmGeCoordinates<N>& expected) {
  return HasCoordinates(CoordinatesOf(expected, N));
}
