/*
 * Folds doubles and the coordinates of points into one running 32-bit value, byte by byte, so the
 * order in which they are added counts.
 */
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "geomlib/matrix.h"

// A 32-bit FNV-1a hash of numbers.
class KxCheckSum {
 public:
  // Adding 0.0 turns -0.0 into 0.0, so the two, which compare equal but differ in their bits, hash
  // alike.
  void Add(double number) {
    for (const unsigned char byte :
         std::bit_cast<std::array<unsigned char, sizeof number>>(number + 0.0)) {
      value_ = (value_ ^ byte) * kPrime;
    }
  }

  void Add(const ZmGePoint2d& point) {
    Add(point.x);
    Add(point.y);
  }

  void Add(const ZmGePoint3d& point) {
    Add(point.x);
    Add(point.y);
    Add(point.z);
  }

  std::uint32_t Value() const { return value_; }

 private:
  static constexpr std::uint32_t kOffsetBasis = 2166136261;
  static constexpr std::uint32_t kPrime = 16777619;

  std::uint32_t value_ = kOffsetBasis;
};
