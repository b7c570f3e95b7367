#pragma once

#include "assembly/features/surfaces/surface_feature_base.h"
#include "features/surfaces/face_offset/face_offset_feature.h"

extern template class CKxFaceOffsetOf<CKxAssemblySurfaceFeatureBase>;

// A face offset of an assembly over faces of the parts that its occurrences place, seen directly
// or through an occurrence: it reads and edits its values as a part's does.
class CKxAssemblyFaceOffsetFeature final : public CKxFaceOffsetOf<CKxAssemblySurfaceFeatureBase> {
 public:
  using CKxFaceOffsetOf::CKxFaceOffsetOf;

 protected:
  RDxOccurrencePath KeptOccurrencePath(const RDxFeature& feature) const override;
};
