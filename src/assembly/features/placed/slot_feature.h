#pragma once

#include "assembly/features/base/assembly_feature_base.h"
#include "features/placed/slots/slot_feature.h"

// A slot that an assembly cuts across its occurrences, seen directly or through an occurrence. It
// reads and edits its values on its primitive as a part's slot does its own; its definition
// reads and changes its participants as the occurrences that it affects.
class CKxAssemblySlotFeature final : public CKxSlotOf<CKxAssemblyPartFeatureBase> {
 public:
  using CKxSlotOf::CKxSlotOf;
};
