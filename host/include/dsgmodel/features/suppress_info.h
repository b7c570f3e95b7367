#pragma once

#include "idl/features/codes.h"
#include "paramcore/parameters/scalar.h"

// How a parameter is compared with a value.
enum class RDxComparison { kEqual, kNotEqual, kLess, kLessOrEqual, kGreater, kGreaterOrEqual };

// What clients call each comparison, in the same order.
inline constexpr SuppressionConditionEnum kConditionOfComparison[] = {
    kEqualCondition,       kNotEqualCondition, kLessCondition,
    kLessOrEqualCondition, kGreaterCondition,  kGreaterOrEqualCondition,
};

// Suppresses the feature or collector that depends on it, for as long as a comparison holds.
class KX_HOST_API RDxConditionalSuppressInfo : public RDxNode {
  RSE_OBJECT(RDxConditionalSuppressInfo, RDxNode);

  // The two scalars are both numbers or both truth values.
  RDxConditionalSuppressInfo(RDxScalar* parameter, RDxComparison comparison, RDxScalar* rightSide)
      : parameter_(this, parameter), rightSide_(this, rightSide), comparison_(comparison) {}

  // Null for a node that is not conditionally suppressed.
  static RDxConditionalSuppressInfo* Of(const RDxNode& feature);

  RDxScalar* GetParameter() const { return parameter_; }
  RDxScalar* GetRHS() const { return rightSide_; }
  RDxComparison GetComparison() const { return comparison_; }

 private:
  HRESULT Compute() override;
  RDxLossResponse OnInputDeleted(const RDxNode&) const override { return RDxLossResponse::kRefuse; }
  bool Holds() const;

  RDxLink<RDxScalar> parameter_;
  RDxLink<RDxScalar> rightSide_;
  const RDxComparison comparison_;
};
