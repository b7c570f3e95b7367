#include "assembly/features/surfaces/face_offset_feature.h"

#include "dsgmodel/brep_id.h"
#include "dsgmodel/topology.h"
#include "features/surfaces/face_offset/face_offset_feature_members.h"
#include "paramcore/fragment.h"

template class CKxFaceOffsetOf<CKxAssemblySurfaceFeatureBase>;

// The occurrence of its first face: all of its faces are of one assembly.
RDxOccurrencePath CKxAssemblyFaceOffsetFeature::KeptOccurrencePath(
    const RDxFeature& feature) const {
  const RDxFaceSet* faces = feature.GetState(RDxFaceOffsetStates::kFaces);
  if (!faces) {
    return {};
  }
  for (RDxTopology* member : RDxFragment::GetImmediateKindOfPredecessors<RDxTopology>(*faces)) {
    if (const auto* id = RDxFragment::GetImmediateKindOfPredecessor<RDxBrepId>(*member)) {
      return id->GetOccurrencePath();
    }
  }
  return {};
}
