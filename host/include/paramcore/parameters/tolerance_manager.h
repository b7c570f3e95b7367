#pragma once

#include <string>
#include <vector>

#include "objstore/field.h"
#include "paramcore/expressions/expression.h"

enum class RDxToleranceValueType { kAngular, kLinear };

// What the dimensions of a document show.
enum class RDxDimensionDisplayMode {
  kUnset,
  kValue,
  kName,
  kExpression,
  kTolerance,
  kPreciseValue
};

// The standard tolerance of the dimensions that have one precision.
struct KX_HOST_API RDxToleranceSetting {
  std::wstring GetToleranceString(RDxUnitContext context) const;

  RDxToleranceValueType valueType;
  int precision;
  RDxExpression tolerance;
};

// A document's standard tolerances and its other choices about parameters.
struct RDxToleranceOptions {
  std::vector<RDxToleranceSetting> settings;
  int defaultLinearPrecision = 3;
  int defaultAngularPrecision = 2;
  RDxDimensionDisplayMode dimensionDisplayMode = RDxDimensionDisplayMode::kUnset;
  bool useTolerance = false;
  bool exportParameters = false;
  // Kept for clients; the model does not read it.
  bool parameterFlag = false;
};

// Holds the tolerance options of a document.
class KX_HOST_API RDxToleranceMgr : public RSeIDed {
  RSE_OBJECT(RDxToleranceMgr, RSeIDed);

  const RDxToleranceOptions& GetOptions() const { return *options_; }
  void SetOptions(RDxToleranceOptions options) { options_.Set(std::move(options)); }

 private:
  RSeField<RDxToleranceOptions> options_{this};
};
