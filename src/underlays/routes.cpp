// The rows of the factory's routing tables for what is laid under a model or brought into it
// from scans: meshes, so far.

#include "compmodel/underlays.h"
#include "core/factory/private_factory.h"
#include "core/factory/routes/areas.h"
#include "dsgmodel/mesh.h"
#include "paramcore/fragment.h"
#include "underlays/meshes/entities.h"
#include "underlays/meshes/feature_sets.h"

namespace underlay_routes {

using namespace KxCodes;

HRESULT GetMeshFeatureObject(const KxObjectRequest& request, RDxMeshFeature* feature,
                             CComPtr<CKxMeshFeature>& result) {
  KX_REQUIRE(feature, E_FAIL);
  const RDxNodes folders = feature->GetFolders();
  auto* folder = folders.empty() ? nullptr : KxMetaCast<RDxMeshFolder>(folders.front());
  KX_REQUIRE(folder, E_FAIL);
  const CComPtr<CKxMeshFeatureSets> sets = KxGetMeshFeatureSets(request.factory);
  KX_REQUIRE(sets, E_FAIL);
  CComPtr<CKxMeshFeatureSet> set;
  KX_TRY(sets->GetFeatureSetObject(folder, request.context, set));
  return set->GetFeatureObject(feature, request.context, result);
}

HRESULT AnswerWithMeshFolder(const KxObjectRequest& request) {
  const CComPtr<CKxMeshFeatureSets> sets = KxGetMeshFeatureSets(request.factory);
  KX_REQUIRE(sets, E_FAIL);
  return sets->GetFeatureSetInterface(request.ObjectAs<RDxMeshFolder>(), request.context,
                                      request.iid, request.result);
}

HRESULT AnswerWithMeshFeature(const KxObjectRequest& request) {
  CComPtr<CKxMeshFeature> feature;
  KX_TRY(GetMeshFeatureObject(request, request.ObjectAs<RDxMeshFeature>(), feature));
  return KxHandOut(feature, request.iid, request.result);
}

HRESULT AnswerWithMeshBody(const KxObjectRequest& request) {
  auto* body = request.ObjectAs<RDxMeshBody>();
  KX_REQUIRE(body, E_FAIL);
  CComPtr<CKxMeshFeature> feature;
  KX_TRY(GetMeshFeatureObject(
      request, RDxFragment::GetImmediateKindOfPredecessor<RDxMeshFeature>(*body), feature));
  const CComPtr<CKxMeshFeatureEntitiesEnumerator> entities = feature->GetEntitiesEnumerator();
  KX_REQUIRE(entities, E_OUTOFMEMORY);
  return entities->GetEntityInterface(body, request.context, request.iid, request.result);
}

constexpr KxRoute kByReference[] = {
    {kMeshFeature, AnswerWithMeshFeature},
    {kMeshFolder, AnswerWithMeshFolder},
    {kMeshBody, AnswerWithMeshBody},
};

}  // namespace underlay_routes

const KxAreaRoutes kUnderlayRoutes = {
    .byReference = underlay_routes::kByReference,
};
