#pragma once

#include "assembly/features/base/assembly_feature_base.h"
#include "features/placed/fillet/fillet_feature.h"

// A fillet that an assembly makes on edges of its occurrences, seen directly or through an
// occurrence. It reads its values from its primitive as a part's fillet reads its own.
class CKxAssemblyFilletFeature final : public CKxFilletOf<CKxAssemblyPartFeatureBase> {
 public:
  using CKxFilletOf::CKxFilletOf;
};
