#pragma once

#include "assembly/features/base/assembly_feature_base.h"
#include "features/placed/chamfer/chamfer_feature.h"

// A chamfer that an assembly makes on edges of an occurrence, seen directly or through an
// occurrence. It reads its values from its primitive as a part's chamfer reads its own; each of
// its edges is seen through the occurrence that the edge's id names.
class CKxAssemblyChamferFeature final : public CKxChamferOf<CKxAssemblyPartFeatureBase> {
 public:
  using CKxChamferOf::CKxChamferOf;
};
