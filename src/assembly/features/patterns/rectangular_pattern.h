#pragma once

#include "assembly/features/patterns/pattern_feature.h"
#include "features/patterns/rectangular/rectangular_feature.h"

extern template class CKxRectangularPatternOf<CKxAssemblyPartFeatureBase>;

// A rectangular pattern that an assembly makes of its own features, seen directly or through an
// occurrence. It reads its values from its primitive as a part's pattern reads its own, keeps
// what it was made with, and suppresses its elements.
class CKxAssemblyRectangularPatternFeature final
    : public CKxRectangularPatternOf<CKxAssemblyPartFeatureBase> {
 public:
  using CKxRectangularPatternOf::CKxRectangularPatternOf;

  HRESULT AddParticipant(ComponentOccurrence* occurrence) override {
    return CKxAssemblyPartFeatureBase::AddParticipant(occurrence);
  }
};
