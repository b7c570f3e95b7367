#pragma once

#include <string>

// In the order of the codes that clients use.
enum class RDxToleranceDisplayType {
  kDefault,
  kOverride,
  kSymmetric,
  kDeviation,
  kLimitsStacked,
  kLimitsLinear,
  kMax,
  kMin,
  kFitsStacked,
  kFitsLinear,
  kFitWithLimits,
  kFitWithDeviations,
  kBasic,
};

// Which value within its tolerance a parameter gives to the model.
enum class RDxComputeType { kNominal, kLower, kUpper, kMedian };

// How far a parameter may depart from its nominal value.
struct RDxTolerance {
  RDxToleranceDisplayType type = RDxToleranceDisplayType::kDefault;
  RDxComputeType computeType = RDxComputeType::kNominal;
  // Signed differences from the nominal value, in database units.
  double upper = 0;
  double lower = 0;
  std::wstring holeSymbol;
  std::wstring shaftSymbol;
  // A client's own words for the tolerance.
  std::wstring valueText;
};
