#pragma once

#include <cmath>

// How far apart two points, or two directions, may be and still count as one.
class ZmGeTol {
 public:
  static constexpr double kDefault = 1e-10;

  constexpr ZmGeTol() = default;
  constexpr explicit ZmGeTol(double equalPoint, double equalVector = kDefault)
      : equalPoint_(equalPoint), equalVector_(equalVector) {}

  constexpr double equalPoint() const { return equalPoint_; }
  constexpr double equalVector() const { return equalVector_; }

 private:
  double equalPoint_ = kDefault;
  double equalVector_ = kDefault;
};

// Settings that hold for all geometry.
struct ZmGeContext {
  static constexpr ZmGeTol gTol{};
};

// Whether a radius or length is finite and more than nothing.
inline bool ZmGeIsSize(double size) {
  return std::isfinite(size) && size > ZmGeContext::gTol.equalPoint();
}
