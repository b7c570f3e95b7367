#pragma once

#include "assembly/features/patterns/pattern_feature.h"
#include "features/patterns/circular/circular_feature.h"

extern template class CKxCircularPatternOf<CKxAssemblyPartFeatureBase>;

// A circular pattern that an assembly makes of its own features, seen directly or through an
// occurrence. It reads its values from its primitive as a part's pattern reads its own, keeps
// what it was made with, and suppresses its elements.
class CKxAssemblyCircularPatternFeature final
    : public CKxCircularPatternOf<CKxAssemblyPartFeatureBase> {
 public:
  using CKxCircularPatternOf::CKxCircularPatternOf;

  HRESULT AddParticipantOccurrence(ComponentOccurrence* occurrence) override {
    return CKxAssemblyPartFeatureBase::AddParticipant(occurrence);
  }
};
