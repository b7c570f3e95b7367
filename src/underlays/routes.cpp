// The rows of the factory's routing tables for what is laid under a model or brought into it
// from scans: meshes, their bodies and what is picked on them; drawings and their entities; point
// clouds and their picks.

#include "cloudsvc/point_cloud_picks.h"
#include "compmodel/underlays.h"
#include "components/imported/imported_components.h"
#include "core/factory/private_factory.h"
#include "core/factory/routes/areas.h"
#include "dsgmodel/mesh.h"
#include "dwgsvc/geom_object.h"
#include "paramcore/fragment.h"
#include "underlays/dwg/component.h"
#include "underlays/meshes/entities.h"
#include "underlays/meshes/feature_sets.h"
#include "underlays/pointclouds/picks.h"
#include "underlays/pointclouds/point_clouds.h"

namespace underlay_routes {

using namespace KxCodes;

HRESULT GetMeshFeatureObject(const KxObjectRequest& request, RDxMeshFeature* feature,
                             CComPtr<CKxMeshFeature>& result) {
  KX_REQUIRE(feature, E_FAIL);
  const RDxNodes folders = feature->GetFolders();
  auto* folder = folders.empty() ? nullptr : KxMetaCast<RDxMeshFolder>(folders.front());
  KX_REQUIRE(folder, E_FAIL);
  CComPtr<CKxMeshFeatureSets> sets;
  KX_TRY(KxGetMeshFeatureSets(request.factory, sets));
  CComPtr<CKxMeshFeatureSet> set;
  KX_TRY(sets->GetFeatureSetObject(folder, request.context, set));
  return set->GetFeatureObject(feature, request.context, result);
}

HRESULT AnswerWithMeshFolder(const KxObjectRequest& request) {
  CComPtr<CKxMeshFeatureSets> sets;
  KX_TRY(KxGetMeshFeatureSets(request.factory, sets));
  return sets->GetFeatureSetInterface(request.ObjectAs<RDxMeshFolder>(), request.context,
                                      request.iid, request.result);
}

HRESULT AnswerWithMeshFeature(const KxObjectRequest& request) {
  CComPtr<CKxMeshFeature> feature;
  KX_TRY(GetMeshFeatureObject(request, request.ObjectAs<RDxMeshFeature>(), feature));
  return KxHandOut(feature, request.iid, request.result);
}

HRESULT GetMeshEntityObject(const KxObjectRequest& request, RDxMeshBody* body,
                            CComPtr<CKxMeshFeatureEntity>& entity) {
  KX_REQUIRE(body, E_FAIL);
  CComPtr<CKxMeshFeature> feature;
  KX_TRY(GetMeshFeatureObject(
      request, RDxFragment::GetImmediateKindOfPredecessor<RDxMeshFeature>(*body), feature));
  const CComPtr<CKxMeshFeatureEntitiesEnumerator> entities = feature->GetEntitiesEnumerator();
  KX_REQUIRE(entities, E_OUTOFMEMORY);
  return entities->GetEntityObject(body, request.context, entity);
}

HRESULT AnswerWithMeshBody(const KxObjectRequest& request) {
  CComPtr<CKxMeshFeatureEntity> entity;
  KX_TRY(GetMeshEntityObject(request, request.ObjectAs<RDxMeshBody>(), entity));
  return request.Answer(entity);
}

template <class Interface>
HRESULT AnswerWith(HRESULT made, const CComPtr<Interface>& object, const KxObjectRequest& request) {
  KX_TRY(made);
  return request.Answer(object);
}

// A face, an edge or a vertex picked on a body, made by the body's entity.
HRESULT AnswerWithMeshPick(const KxObjectRequest& request) {
  const auto* picked = dynamic_cast<const RDxMeshFBxObject*>(request.pick);
  KX_REQUIRE(picked, E_FAIL);
  CComPtr<CKxMeshFeatureEntity> entity;
  KX_TRY(GetMeshEntityObject(request, KxMetaCast<RDxMeshBody>(picked->Object()), entity));
  const RDxMeshSelection& selection = picked->GetSelection();
  const KxMeshPick pick = {selection.triangles, selection.point, selection.tolerance};
  switch (picked->Type()) {
    case kMeshFaceObject: {
      CComPtr<MeshFace> face;
      return AnswerWith(entity->GetFaceObject(pick, request.context, &face), face, request);
    }
    case kMeshEdgeObject: {
      CComPtr<MeshEdge> edge;
      return AnswerWith(entity->GetEdgeObject(pick, request.context, &edge), edge, request);
    }
    case kMeshVertexObject: {
      CComPtr<MeshVertex> vertex;
      return AnswerWith(entity->GetVertexObject(pick, request.context, &vertex), vertex, request);
    }
    default:
      return E_FAIL;
  }
}

// Drawings laid under the model, and the entities picked on them.

HRESULT GetDwgUnderlayObject(const KxObjectRequest& request,
                             CComPtr<CKxImportedComponentBase>& component) {
  auto* generator = request.ObjectAs<RDxDwgUnderlayGenerator>();
  KX_REQUIRE(generator, E_FAIL);
  const CComPtr<CKxImportedComponents> components = KxGetImportedComponents(request.factory);
  KX_REQUIRE(components, E_FAIL);
  return components->GetOrCreateComponent(generator, request.context, component);
}

HRESULT AnswerWithDwgUnderlay(const KxObjectRequest& request) {
  CComPtr<CKxImportedComponentBase> component;
  KX_TRY(GetDwgUnderlayObject(request, component));
  return request.Answer(component);
}

HRESULT AnswerWithDwgGeometry(const KxObjectRequest& request) {
  const auto* picked = dynamic_cast<const RDxFBxDwgUnderlayGeomObject*>(request.pick);
  if (!picked)
    return AnswerWithDwgUnderlay(request);
  CComPtr<CKxImportedComponentBase> component;
  KX_TRY(GetDwgUnderlayObject(request, component));
  auto* underlay = dynamic_cast<CKxImportedDWGComponentBase*>(component.p);
  KX_REQUIRE(underlay, E_FAIL);
  return underlay->GetEntityObject(*picked, request.iid, request.result);
}

HRESULT AnswerWithPointCloud(const KxObjectRequest& request) {
  CComPtr<CKxPointClouds> clouds;
  KX_TRY(KxGetPointClouds(request.factory, clouds));
  return clouds->GetPointCloudInterface(request.ObjectAs<RDxPointCloudHolder>(), request.context,
                                        request.iid, request.result);
}

// A plane or a point picked on a cloud, placed in the cloud's part and kept by the cloud.
HRESULT AnswerWithPointCloudPick(const KxObjectRequest& request) {
  const auto* picked = dynamic_cast<const RDxFBxPointCloudGeometryObject*>(request.pick);
  KX_REQUIRE(picked && picked->Cloud(), E_FAIL);
  CComPtr<CKxPointClouds> clouds;
  KX_TRY(KxGetPointClouds(request.factory, clouds));
  CComPtr<CKxPointCloud> cloud;
  KX_TRY(clouds->GetPointCloudObject(picked->Cloud(), request.context, cloud));
  ZmGeMatrix3d transform;
  KX_TRY(cloud->GetCloudTransform(transform));
  KxPointCloudPick pick;
  if (picked->Type() == kPointCloudPointObject) {
    pick.point = transform * picked->ClosePt();
    return cloud->MakePoint(pick, request.context, request.iid, request.result);
  }
  pick.pickedPlane = picked->SelectedPlane();
  pick.pickedBox = picked->SelectedPlaneBBox();
  pick.closest = picked->ClosePt();
  pick.placedPlane = pick.pickedPlane;
  pick.placedPlane.transformBy(transform);
  pick.placedBox = pick.pickedBox;
  pick.placedBox.transformBy(transform);
  return cloud->MakePlane(pick, request.context, request.iid, request.result);
}

constexpr KxRoute kByReference[] = {
    {kMeshFeature, AnswerWithMeshFeature}, {kMeshFolder, AnswerWithMeshFolder},
    {kMeshBody, AnswerWithMeshBody},

    {kDwgUnderlay, AnswerWithDwgUnderlay}, {kPointCloud, AnswerWithPointCloud},
};

constexpr KxRoute kAspects[] = {
    {kMeshPick, AnswerWithMeshPick},

    {kPointCloudPoint, AnswerWithPointCloudPick},
    {kPointCloudPlane, AnswerWithPointCloudPick},
};

constexpr KxRoute kPickedObjects[] = {
    {kDwgUnderlay, AnswerWithDwgGeometry},
};

}  // namespace underlay_routes

const KxAreaRoutes kUnderlayRoutes = {
    .byReference = underlay_routes::kByReference,
    .aspects = underlay_routes::kAspects,
    .pickedObjects = underlay_routes::kPickedObjects,
};
