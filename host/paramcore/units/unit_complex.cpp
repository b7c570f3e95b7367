/*
 * Builds a compound unit as a list of simple units with integer exponents, and converts numbers
 * between that unit and database units. Scale folds the factors into one numerator and one
 * denominator, and every conversion applies the two through Scaled. Evaluate and DisplayEvaluate
 * also apply an offset, which is 0 unless the unit is a single factor to the first power;
 * EvaluateDifference leaves the offset out.
 */
#include "paramcore/units/unit_complex.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::wstring_view kUnitlessText = L"ul";

std::wstring PowerText(const RDxUnitSimple& unit, int exponent) {
  return exponent == 1 ? unit.Name() : unit.Name() + L'^' + std::to_wstring(exponent);
}

// The value times the one factor over the other, rounded as that reads; where the product alone
// overflows, divided first, so that a value whose result is finite is not lost on the way.
double Scaled(double value, double times, double over) {
  const double product = value * times;
  return std::isfinite(product) || !std::isfinite(value) ? product / over : value / over * times;
}

}  // namespace

void RDxUnitComplex::Multiply(const RDxUnitSimple& unit, int exponent) {
  const auto same = std::ranges::find(factors_, unit, &Factor::unit);
  // A unit already in the list only has its exponent changed, so each unit appears once; a factor
  // that reaches 0 is erased below, and mm times mm^-1 leaves an empty list.
  if (same != factors_.end()) {
    same->exponent += exponent;
  } else if (!unit.BaseType().IsUnitless()) {
    factors_.push_back({unit, exponent});
  }
  std::erase_if(factors_, [](const Factor& factor) { return factor.exponent == 0; });
}

RDxBaseType RDxUnitComplex::BaseType() const {
  RDxBaseType type;
  for (const Factor& factor : factors_) {
    type = type * factor.unit.BaseType().Power(factor.exponent);
  }
  return type;
}

bool RDxUnitComplex::IsInRange() const {
  const auto isModest = [](const Factor& factor) {
    return std::abs(factor.exponent) <= RDxBaseType::kLargestExponent;
  };
  // Modest exponents can still multiply into a scale that overflows or shrinks to 0 or a
  // subnormal, so converting 1 must give a normal number too.
  return std::ranges::all_of(factors_, isModest) && BaseType().IsInRange() &&
         std::isnormal(EvaluateDifference(1));
}

std::optional<RDxUnitSimple> RDxUnitComplex::SimpleUnit() const {
  if (factors_.size() != 1 || factors_.front().exponent != 1) {
    return std::nullopt;
  }
  return factors_.front().unit;
}

std::wstring RDxUnitComplex::Text() const {
  std::wstring numerator;
  std::wstring denominator;
  for (const Factor& factor : factors_) {
    if (factor.exponent < 0) {
      // Each negative factor gets its own slash: mm with exponent 1 and s with -2 read "mm/s^2",
      // while s with -1 alone reads "ul/s".
      denominator += L'/' + PowerText(factor.unit, -factor.exponent);
    } else {
      numerator += (numerator.empty() ? L"" : L"*") + PowerText(factor.unit, factor.exponent);
    }
  }
  return (numerator.empty() ? std::wstring(kUnitlessText) : numerator) + denominator;
}

double RDxUnitComplex::Evaluate(double displayed) const {
  // The offset is added in displayed units, before scaling; DisplayEvaluate undoes the two steps
  // in reverse order.
  return EvaluateDifference(displayed + Offset());
}

double RDxUnitComplex::DisplayEvaluate(double value) const {
  const RDxUnitScale scale = Scale();
  return Scaled(value, scale.denominator, scale.numerator) - Offset();
}

double RDxUnitComplex::EvaluateDifference(double displayed) const {
  const RDxUnitScale scale = Scale();
  return Scaled(displayed, scale.numerator, scale.denominator);
}

RDxUnitScale RDxUnitComplex::Scale() const {
  RDxUnitScale product;
  for (const Factor& factor : factors_) {
    RDxUnitScale scale = factor.unit.Scale();
    if (factor.exponent < 0) {
      // Swapping lets pow take the positive exponent: a scale of 10/1 with exponent -2 contributes
      // 1/100.
      std::swap(scale.numerator, scale.denominator);
    }
    product.numerator *= std::pow(scale.numerator, std::abs(factor.exponent));
    product.denominator *= std::pow(scale.denominator, std::abs(factor.exponent));
  }
  return product;
}

double RDxUnitComplex::Offset() const {
  const auto unit = SimpleUnit();
  return unit ? unit->Offset() : 0;
}
