#include "assembly/features/placed/thread_feature.h"

#include "core/transient.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/component_instance.h"
#include "dsgmodel/features/feature_faces.h"
#include "dsgmodel/topology.h"
#include "features/placed/thread/thread_feature_members.h"
#include "paramcore/fragment.h"

template class CKxThreadOf<CKxAssemblyPartFeatureBase>;

namespace {

// Where the occurrence that a path names places its part in the assembly.
ZmGeMatrix3d PlacementOf(const RDxOccurrencePath& path) {
  ZmGeMatrix3d transform;
  for (const auto& instance : path.GetInstances()) {
    transform = transform * instance->GetTransform();
  }
  return transform;
}

}  // namespace

HRESULT CKxAssemblyThreadFeature::get_RangeBox(Box** result) {
  KX_CLEAR_OUT(result);
  RDxFeature* feature = nullptr;
  KX_TRY(GetFeature(feature));
  RDxFaceSet* set = nullptr;
  KX_TRY(GetState(RDxThread::kFaces, set));
  bool fullLength = false;
  KX_TRY(GetStateValue(RDxThread::kFullLength, fullLength));
  ZmGeBoundBlock3d bounds;
  for (RDxTopology* member : RDxFragment::GetImmediateKindOfPredecessors<RDxTopology>(*set)) {
    const std::vector<MIxENTITY> faces = member->GetEntities();
    const auto* id = RDxFragment::GetImmediateKindOfPredecessor<RDxBrepId>(*member);
    if (faces.empty() || !id) {
      continue;
    }
    // A partial thread is bounded by the stretch that it marks from its face's start edge.
    const ZmGeMatrix3d placement = PlacementOf(id->GetOccurrencePath());
    const std::optional<ZmGeBoundBlock3d> outline =
        fullLength || !bounds.isEmpty() ? std::nullopt : KxThreadOutline(*feature, placement);
    bounds.add(outline ? *outline : RDxKxUtil::GetBoundsOf(faces, placement));
  }
  KX_REQUIRE(!bounds.isEmpty(), S_FALSE);
  if (InContext()) {
    ZmGeMatrix3d transform;
    KX_TRY(GetContextTransform(transform));
    bounds.transformBy(transform);
  }
  return KxMakeTransient(Factory(), bounds, result);
}
