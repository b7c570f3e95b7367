#include "dsgmodel/features/suppress_info.h"

#include <algorithm>
#include <cmath>

#include "paramcore/fragment.h"
#include "paramcore/parameters/real.h"
#include "paramcore/parameters/simple_values.h"

RSE_DEFINE_OBJECT(RDxConditionalSuppressInfo);

namespace {

// One length, given in two units, may differ in its last digits.
constexpr double kRelativeSameness = 1e-12;

double ComparedValueOf(const RDxScalar& scalar) {
  const auto* real = KxMetaCast<RDxReal>(&scalar);
  return real ? real->GetValue() : static_cast<const RDxBool&>(scalar).GetValue();
}

}  // namespace

RDxConditionalSuppressInfo* RDxConditionalSuppressInfo::Of(const RDxNode& feature) {
  return RDxFragment::GetImmediateKindOfPredecessor<RDxConditionalSuppressInfo>(feature);
}

HRESULT RDxConditionalSuppressInfo::Compute() {
  for (RDxNode* feature : Dependents()) {
    feature->SetSuppressed(Holds());
  }
  return S_OK;
}

bool RDxConditionalSuppressInfo::Holds() const {
  const double left = ComparedValueOf(*GetParameter());
  const double right = ComparedValueOf(*GetRHS());
  const bool same =
      std::abs(left - right) <= kRelativeSameness * std::max(std::abs(left), std::abs(right));
  switch (comparison_) {
    case RDxComparison::kEqual:
      return same;
    case RDxComparison::kNotEqual:
      return !same;
    case RDxComparison::kLess:
      return !same && left < right;
    case RDxComparison::kLessOrEqual:
      return same || left < right;
    case RDxComparison::kGreater:
      return !same && left > right;
    case RDxComparison::kGreaterOrEqual:
      return same || left > right;
  }
  return false;
}
