#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

// The quantities of which every unit is a product of powers.
enum class RDxBaseQuantity {
  kLength,
  kAngle,
  kMass,
  kTime,
  kTemperature,
  kCurrent,
  kLuminosity,
  kSubstance,
  kHardness,
};

inline constexpr std::size_t kBaseQuantityCount =
    static_cast<std::size_t>(RDxBaseQuantity::kHardness) + 1;

// What a unit measures: the power of each base quantity. Units of equal base type convert.
struct RDxBaseType {
  static constexpr int kLargestExponent = 32;

  static constexpr RDxBaseType Of(RDxBaseQuantity quantity) {
    RDxBaseType type;
    type.exponents[static_cast<std::size_t>(quantity)] = 1;
    return type;
  }

  constexpr RDxBaseType Power(int power) const {
    RDxBaseType type = *this;
    for (int& exponent : type.exponents) {
      exponent *= power;
    }
    return type;
  }

  friend constexpr RDxBaseType operator*(RDxBaseType left, const RDxBaseType& right) {
    for (std::size_t index = 0; index < kBaseQuantityCount; ++index) {
      left.exponents[index] += right.exponents[index];
    }
    return left;
  }

  friend constexpr RDxBaseType operator/(const RDxBaseType& left, const RDxBaseType& right) {
    return left * right.Power(-1);
  }

  constexpr bool IsUnitless() const { return *this == RDxBaseType{}; }

  constexpr bool IsInRange() const {
    return std::ranges::min(exponents) >= -kLargestExponent &&
           std::ranges::max(exponents) <= kLargestExponent;
  }

  constexpr bool operator==(const RDxBaseType&) const = default;

  std::array<int, kBaseQuantityCount> exponents{};
};

// A magnitude in database units (centimeters, radians, kilograms, seconds, kelvins).
struct RDxQuantity {
  double value = 0;
  RDxBaseType type;
};
