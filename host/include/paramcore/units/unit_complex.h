#pragma once

#include <optional>
#include <string>
#include <vector>

#include "paramcore/units/unit_simple.h"

// A product of powers of simple units, such as "kg*m/s^2". The empty product is unitless, "ul".
class KX_HOST_API RDxUnitComplex {
 public:
  RDxUnitComplex() = default;
  explicit RDxUnitComplex(const RDxUnitSimple& unit) { Multiply(unit, 1); }

  void Multiply(const RDxUnitSimple& unit, int exponent);

  RDxBaseType BaseType() const;
  bool IsAngle() const { return BaseType() == RDxBaseType::Of(RDxBaseQuantity::kAngle); }
  // Whether its powers are small enough, and its size near enough to 1, to compute with.
  bool IsInRange() const;
  // The one unit that this is, if it is no product and no power.
  std::optional<RDxUnitSimple> SimpleUnit() const;
  bool IsSimpleUnit() const { return SimpleUnit().has_value(); }
  // A text that RDxUnitUtil::ParseUnit reads back.
  std::wstring Text() const;

  // A number in this unit to database units, and back.
  double Evaluate(double displayed) const;
  double DisplayEvaluate(double value) const;
  // As Evaluate, for a difference: 5 C warmer is 5 K warmer.
  double EvaluateDifference(double displayed) const;

  bool operator==(const RDxUnitComplex&) const = default;

 private:
  struct Factor {
    RDxUnitSimple unit;
    int exponent;

    bool operator==(const Factor&) const = default;
  };

  RDxUnitScale Scale() const;
  double Offset() const;

  std::vector<Factor> factors_;
};
