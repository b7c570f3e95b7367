#include "assembly/features/surfaces/mid_surface_feature.h"

#include "apikit/object_factory.h"
#include "apikit/occurrence.h"
#include "core/enumerators/host_object_enumerators.h"
#include "core/factory/private_factory.h"
#include "core/object_paths.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/topology.h"
#include "features/surfaces/mid_surface/mid_surface_feature_members.h"
#include "objpaths/path.h"
#include "paramcore/fragment.h"

template class CKxMidSurfaceOf<CKxAssemblySurfaceFeatureBase>;

RDxOccurrencePath CKxAssemblyMidSurfaceFeature::KeptOccurrencePath(
    const RDxFeature& feature) const {
  return FirstOccurrencePathOf(feature.GetState(RDxMidSurfaceStates::kOccurrenceInputs));
}

// Each body of a kept face, through the occurrence that keeps it; those that cannot be made are
// left out, and none leaves the result null.
HRESULT CKxAssemblyMidSurfaceFeature::get_InputBodies(SurfaceBodies** result) {
  KX_CLEAR_OUT(result);
  RDxFaceSet* faces = nullptr;
  KX_TRY(GetState(RDxMidSurfaceStates::kOccurrenceInputs, faces));
  IKxObjectFactory* objects = nullptr;
  KX_TRY(Factory()->GetObjectFactory(objects));
  KxObjectList items;
  for (RDxTopology* member : RDxFragment::GetImmediateKindOfPredecessors<RDxTopology>(*faces)) {
    const auto* id = RDxFragment::GetImmediateKindOfPredecessor<RDxBrepId>(*member);
    const std::vector<MIxENTITY> found = member->GetEntities();
    const RDxBody* body = found.empty() ? nullptr : MIxFACE(found.front()).Body();
    FBxPath path;
    if (!id || !body || FAILED(KxCombineObjectPath(Occurrence(), id->GetOccurrencePath(), path))) {
      continue;
    }
    CComPtr<IKxComponentOccurrence> occurrence;
    CComPtr<IUnknown> item;
    if (SUCCEEDED(KxGetOccurrenceAtPath(path, KX_IID_AND_OUT(&occurrence))) &&
        SUCCEEDED(
            objects->ObjectFromEntity(body->GetEntity(), occurrence, KX_IID_AND_OUT(&item)))) {
      items.push_back(item);
    }
  }
  return items.empty() ? S_OK : KxMakeSurfaceBodiesEnumerator(items, result);
}
