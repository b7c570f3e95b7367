#pragma once

#include "paramcore/units/unit_system.h"

class RDxUnitManager;

// How numbers are written.
struct RDxUnitDisplaySettings {
  static constexpr int kLargestPrecision = 8;

  static constexpr bool IsPrecision(int decimals) {
    return decimals >= 0 && decimals <= kLargestPrecision;
  }

  int generalPrecision = 3;
  int angularPrecision = 2;
  bool trailingZero = true;
  // Very large and very small numbers, or all of them, take an exponent.
  bool scientificNotation = false;
  bool forceScientific = false;
  // The numbers of an expression keep the digits that they were given with.
  bool reuseInitialPrecision = false;

  bool UsesScientificNotation(double magnitude) const {
    constexpr double kLargestPlain = 1000;
    constexpr double kSmallestPlain = 0.001;
    return forceScientific ||
           (scientificNotation && (magnitude > kLargestPlain || magnitude < kSmallestPlain));
  }

  bool operator==(const RDxUnitDisplaySettings&) const = default;
};

// The units and display settings in which texts are read and written. It is a copy of a unit
// manager's, so changing it changes no document.
class KX_HOST_API RDxUnitContext {
 public:
  // The settings of a new document.
  RDxUnitContext() = default;
  explicit RDxUnitContext(const RDxUnitManager& manager);

  const RDxUnitSystem& CurrentUnitSystem() const { return system_; }
  RDxUnitDisplaySettings& DisplaySettings() { return display_; }
  const RDxUnitDisplaySettings& DisplaySettings() const { return display_; }

 private:
  RDxUnitSystem system_;
  RDxUnitDisplaySettings display_;
};
