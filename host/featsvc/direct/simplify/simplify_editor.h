#pragma once

#include "featsvc/direct/simplify_operations.h"

// Makes, reads and edits the simplifications of a part.
class KxSimplifyEditor final : public IKxSimplifyOperations {
 public:
  HRESULT CreateSimplifyFeature(PMxPartSimplifyData& record) override;
  HRESULT EditSimplifyFeature(const PMxPartSimplifyData& record) override;
  HRESULT ReadSimplifyFeatureData(RDxFeature& simplify, PMxPartSimplifyData& record) override;
};
