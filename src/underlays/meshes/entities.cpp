#include "underlays/meshes/entities.h"

#include "apikit/argument_refusal.h"
#include "compmodel/underlays.h"
#include "core/enumerators/enum_variant.h"
#include "dsgmodel/mesh.h"
#include "underlays/meshes/feature.h"

CKxMeshFeature& CKxMeshFeatureEntitiesEnumerator::Feature() const {
  return OwnerAs<CKxMeshFeature>();
}

HRESULT CKxMeshFeatureEntitiesEnumerator::CollectBodies(std::vector<RDxMeshBody*>& bodies) {
  bodies.clear();
  RDxMeshFeature* feature = nullptr;
  KX_TRY(Feature().GetNode(feature));
  bodies = feature->GetMeshBodies();
  return S_OK;
}

HRESULT CKxMeshFeatureEntitiesEnumerator::GetEntityObject(RDxMeshBody* body,
                                                          IKxComponentOccurrence* occurrence,
                                                          CComPtr<CKxMeshFeatureEntity>& entity) {
  entity.Release();
  KX_REQUIRE(body, E_INVALIDARG);
  entity = entities_.GetOrCreate({RSeFatTransactedRef(body), occurrence}, *this, body, occurrence);
  return entity ? S_OK : E_OUTOFMEMORY;
}

HRESULT CKxMeshFeatureEntitiesEnumerator::GetEntityInterface(RDxMeshBody* body,
                                                             IKxComponentOccurrence* occurrence,
                                                             REFIID iid, void** result) {
  KX_REQUIRE(body && result, E_INVALIDARG);
  *result = nullptr;
  CComPtr<CKxMeshFeatureEntity> entity;
  KX_TRY(GetEntityObject(body, occurrence, entity));
  return KxHandOut(entity, iid, result);
}

HRESULT CKxMeshFeatureEntitiesEnumerator::get_Count(LONG* count) {
  KX_CLEAR_OUT(count);
  std::vector<RDxMeshBody*> bodies;
  KX_TRY(CollectBodies(bodies));
  return KxGetValue(static_cast<LONG>(bodies.size()), count);
}

HRESULT CKxMeshFeatureEntitiesEnumerator::get_Item(LONG index, MeshFeatureEntity** result) {
  KX_CLEAR_OUT(result);
  std::vector<RDxMeshBody*> bodies;
  KX_TRY(CollectBodies(bodies));
  KX_REQUIRE(!bodies.empty(), E_FAIL);
  KX_TRY(KxRequirePosition(index, bodies.size(), L"index"));
  return GetEntityInterface(bodies[index - 1], Feature().Occurrence(), KX_IID_AND_OUT(result));
}

HRESULT CKxMeshFeatureEntitiesEnumerator::get__NewEnum(IUnknown** result) {
  KX_CLEAR_OUT(result);
  std::vector<RDxMeshBody*> bodies;
  KX_TRY(CollectBodies(bodies));
  std::vector<CComPtr<IUnknown>> items;
  for (RDxMeshBody* body : bodies) {
    CComPtr<MeshFeatureEntity> entity;
    KX_TRY(GetEntityInterface(body, Feature().Occurrence(), KX_IID_AND_OUT(&entity)));
    items.emplace_back(static_cast<MeshFeatureEntity*>(entity));
  }
  return KxMakeEnumVariant(items, result);
}
