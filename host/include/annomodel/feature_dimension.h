#pragma once

#include <vector>

#include "paramcore/attribute.h"
#include "paramcore/parameters/real.h"

// Shows a parameter of the feature that carries it as a dimension.
class KX_HOST_API UCxFeatureDimensionStateAttr : public RDxAttribute {
  RSE_OBJECT(UCxFeatureDimensionStateAttr, RDxAttribute);

  explicit UCxFeatureDimensionStateAttr(RDxReal* parameter) : parameter_(parameter) {}

  LONG GetTypeCode() const override;
  RDxReal* GetFeatureDimReal() const { return parameter_; }
  bool IsShown() const { return *shown_; }
  void SetShown(bool shown) { shown_.Set(shown); }

 private:
  const RSeRef<RDxReal> parameter_;
  RSeField<bool> shown_{this};
};

using UCxFeatureDimensions = std::vector<UCxFeatureDimensionStateAttr*>;

// In the order in which they were added.
KX_HOST_API UCxFeatureDimensions UCxFeatureDimensionsOf(const RDxObject& feature);
