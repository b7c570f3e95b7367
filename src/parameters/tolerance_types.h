#pragma once

#include <optional>

#include "idl/parameters/tolerance.h"
#include "paramcore/parameters/tolerance.h"

// The tolerance types that clients use, with what the host calls each: a parameter's display
// type, and the method of a dimension's or a hole note's tolerance. Every `Tolerance` reads
// this one table.
struct KxToleranceTypeRow {
  ToleranceTypeEnum code;
  std::optional<RDxToleranceDisplayType> display;
  std::optional<int> method;
};

inline constexpr KxToleranceTypeRow kToleranceTypes[] = {
    {kDefaultTolerance, RDxToleranceDisplayType::kDefault, 0},
    {kOverrideTolerance, RDxToleranceDisplayType::kOverride, std::nullopt},
    {kSymmetricTolerance, RDxToleranceDisplayType::kSymmetric, 3},
    {kDeviationTolerance, RDxToleranceDisplayType::kDeviation, 4},
    {kLimitsStackedTolerance, RDxToleranceDisplayType::kLimitsStacked, 5},
    {kLimitsLinearTolerance, RDxToleranceDisplayType::kLimitsLinear, 6},
    {kMaxTolerance, RDxToleranceDisplayType::kMax, 7},
    {kMinTolerance, RDxToleranceDisplayType::kMin, 8},
    {kFitsStackedTolerance, RDxToleranceDisplayType::kFitsStacked, 9},
    {kFitsLinearTolerance, RDxToleranceDisplayType::kFitsLinear, 10},
    {kFitWithLimitsTolerance, RDxToleranceDisplayType::kFitWithLimits, 11},
    {kFitWithDeviationsTolerance, RDxToleranceDisplayType::kFitWithDeviations, 12},
    {kBasicTolerance, RDxToleranceDisplayType::kBasic, 1},
    {kMethod2Tolerance, std::nullopt, 2},
};

// The row of a code, or of a display type or method; null for none.
inline const KxToleranceTypeRow* KxToleranceTypeOf(ToleranceTypeEnum code) {
  for (const KxToleranceTypeRow& row : kToleranceTypes) {
    if (row.code == code) {
      return &row;
    }
  }
  return nullptr;
}
inline const KxToleranceTypeRow* KxToleranceTypeOfDisplay(RDxToleranceDisplayType display) {
  for (const KxToleranceTypeRow& row : kToleranceTypes) {
    if (row.display == display) {
      return &row;
    }
  }
  return nullptr;
}
inline const KxToleranceTypeRow* KxToleranceTypeOfMethod(int method) {
  for (const KxToleranceTypeRow& row : kToleranceTypes) {
    if (row.method == method) {
      return &row;
    }
  }
  return nullptr;
}
