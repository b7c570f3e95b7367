#include "assembly/features/surfaces/face_offset_feature.h"

#include "features/surfaces/face_offset/face_offset_feature_members.h"

template class CKxFaceOffsetOf<CKxAssemblySurfaceFeatureBase>;

RDxOccurrencePath CKxAssemblyFaceOffsetFeature::KeptOccurrencePath(
    const RDxFeature& feature) const {
  return FirstOccurrencePathOf(feature.GetState(RDxFaceOffsetStates::kFaces));
}
