#pragma once

#include <cmath>
#include <numbers>

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kHalfPi = kPi / 2;
inline constexpr double kTwoPi = 2 * kPi;
inline constexpr double kDegreesPerRadian = 180 / kPi;

// The same direction as an angle in [0, 2 pi).
inline double ZmGeNormalizeAngle(double angle) {
  const double reduced = std::fmod(angle, kTwoPi);
  const double raised = reduced < 0 ? reduced + kTwoPi : reduced;
  return raised == kTwoPi ? 0 : raised;
}

// The counter-clockwise turn from one direction to another, in (0, 2 pi].
inline double ZmGeSweepBetween(double startAngle, double endAngle) {
  const double sweep = ZmGeNormalizeAngle(endAngle - startAngle);
  return sweep == 0 ? kTwoPi : sweep;
}
