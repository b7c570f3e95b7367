#include "underlays/meshes/entity.h"

#include "core/factory/private_factory.h"
#include "dsgmodel/mesh.h"
#include "meshsvc/mesh_operations.h"
#include "underlays/meshes/entities.h"
#include "underlays/meshes/feature.h"
#include "underlays/meshes/mesh_services.h"

namespace {

// The host keeps each state from 0 to 3; the second and third map crosswise.
HRESULT MapState(LONG state, LONG base, LONG* result) {
  constexpr LONG kCodes[] = {1, 3, 2, 4};
  KX_REQUIRE(state >= 0 && state <= 3, E_FAIL);
  return KxGetValue(base + kCodes[state], result);
}

}  // namespace

CKxMeshFeatureEntity::CKxMeshFeatureEntity(CKxMeshFeatureEntitiesEnumerator& owner,
                                           RDxMeshBody* body, IKxComponentOccurrence* occurrence)
    : KxTwin(owner, body, occurrence) {}

CKxMeshFeatureEntitiesEnumerator& CKxMeshFeatureEntity::Entities() const {
  return OwnerAs<CKxMeshFeatureEntitiesEnumerator>();
}

HRESULT CKxMeshFeatureEntity::GetNativeEntity(CComPtr<CKxMeshFeatureEntity>& native) {
  native.Release();
  if (!InContext()) {
    native = this;
    return S_OK;
  }
  CComPtr<MeshFeatureEntity> entity;
  KX_TRY(get_NativeObject(&entity));
  native = dynamic_cast<CKxMeshFeatureEntity*>(KxObject::From(entity));
  return native ? S_OK : E_FAIL;
}

template <class Class, class Interface>
HRESULT CKxMeshFeatureEntity::GetPickObject(KxCache<std::uint64_t, Class>& made,
                                            const KxMeshPick& pick,
                                            IKxComponentOccurrence* occurrence, LONG pickType,
                                            Interface** result) {
  KX_CLEAR_OUT(result);
  for (const CComPtr<Class>& object : made.Objects()) {
    if (object->Occurrence() == occurrence && object->Pick().Matches(pick))
      return KxHandOut(object, result);
  }
  const CComPtr<Class> object = made.GetOrCreate(++picksMade_, *this, pick, occurrence, pickType);
  KX_REQUIRE(object, E_OUTOFMEMORY);
  return KxHandOut(object, result);
}

HRESULT CKxMeshFeatureEntity::GetFaceObject(const KxMeshPick& pick,
                                            IKxComponentOccurrence* occurrence, MeshFace** result) {
  return GetPickObject(faces_, pick, occurrence, kMeshFaceObject, result);
}

HRESULT CKxMeshFeatureEntity::GetEdgeObject(const KxMeshPick& pick,
                                            IKxComponentOccurrence* occurrence, MeshEdge** result) {
  return GetPickObject(edges_, pick, occurrence, kMeshEdgeObject, result);
}

HRESULT CKxMeshFeatureEntity::GetVertexObject(const KxMeshPick& pick,
                                              IKxComponentOccurrence* occurrence,
                                              MeshVertex** result) {
  return GetPickObject(vertices_, pick, occurrence, kMeshVertexObject, result);
}

HRESULT CKxMeshFeatureEntity::GetBody(RDxMeshBody*& body) const {
  return GetNode(body);
}

HRESULT CKxMeshFeatureEntity::get_CompanionObject(Companion** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(Factory(), E_FAIL);
  return GetCompanion(result);
}

HRESULT CKxMeshFeatureEntity::get_Parent(MeshFeature** result) {
  KX_CLEAR_OUT(result);
  return Entities().Feature().QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxMeshFeatureEntity::GetMeshData(CComPtr<MeshData>& data) {
  data.Release();
  RDxMeshBody* body = nullptr;
  KX_TRY(GetBody(body));
  IKxMeshOperations* operations = nullptr;
  KX_TRY(KxGetMeshOperations(Factory(), operations));
  KX_TRY(operations->CreateMeshData(*body, KX_IID_AND_OUT(&data)));
  return data ? S_OK : E_FAIL;
}

HRESULT CKxMeshFeatureEntity::get_VertexCount(LONG* count) {
  KX_CLEAR_OUT(count);
  CComPtr<MeshData> data;
  KX_TRY(GetMeshData(data));
  return data->get_VertexCount(count);
}

HRESULT CKxMeshFeatureEntity::get_FacetCount(LONG* count) {
  KX_CLEAR_OUT(count);
  CComPtr<MeshData> data;
  KX_TRY(GetMeshData(data));
  return data->get_FacetCount(count);
}

HRESULT CKxMeshFeatureEntity::GetVertexCoordinates(SAFEARRAY** coordinates) {
  KX_CLEAR_OUT(coordinates);
  CComPtr<MeshData> data;
  KX_TRY(GetMeshData(data));
  return data->GetVertexCoordinates(coordinates);
}

HRESULT CKxMeshFeatureEntity::GetFacetVertexIndices(SAFEARRAY** indices) {
  KX_CLEAR_OUT(indices);
  CComPtr<MeshData> data;
  KX_TRY(GetMeshData(data));
  return data->GetFacetVertexIndices(indices);
}

HRESULT CKxMeshFeatureEntity::GetVertexNormals(SAFEARRAY** normals) {
  KX_CLEAR_OUT(normals);
  CComPtr<MeshData> data;
  KX_TRY(GetMeshData(data));
  return data->GetVertexNormals(normals);
}

HRESULT CKxMeshFeatureEntity::GetFacetNormals(SAFEARRAY** normals) {
  KX_CLEAR_OUT(normals);
  CComPtr<MeshData> data;
  KX_TRY(GetMeshData(data));
  return data->GetFacetNormals(normals);
}

HRESULT CKxMeshFeatureEntity::get_MeshStateA(LONG* state) {
  return GetMeshState(true, state);
}

HRESULT CKxMeshFeatureEntity::get_MeshStateB(LONG* state) {
  return GetMeshState(false, state);
}

HRESULT CKxMeshFeatureEntity::GetMeshState(bool first, LONG* state) {
  KX_CLEAR_OUT(state);
  RDxMeshBody* body = nullptr;
  KX_TRY(GetBody(body));
  IKxMeshOperations* operations = nullptr;
  KX_TRY(KxGetMeshOperations(Factory(), operations));
  LONG states[2] = {};
  KX_TRY(operations->GetMeshStates(*body, states[0], states[1]));
  return first ? MapState(states[0], kMeshStateA1 - 1, state)
               : MapState(states[1], kMeshStateB1 - 1, state);
}

HRESULT CKxMeshFeatureEntity::CreateMeshDataObject(MeshData** result) {
  KX_CLEAR_OUT(result);
  CComPtr<MeshData> data;
  KX_TRY(GetMeshData(data));
  return KxHandOut(data, result);
}

// The entity that the body's feature, seen directly, lists.
HRESULT CKxMeshFeatureEntity::get_NativeObject(MeshFeatureEntity** result) {
  KX_CLEAR_OUT(result);
  RDxMeshBody* body = nullptr;
  KX_TRY(GetBody(body));
  KX_REQUIRE(Factory(), E_FAIL);
  return Factory()->GetObjectFromRef(body, KX_IID_AND_OUT(result));
}

HRESULT CKxMeshFeatureEntity::GetNativeObject(IKxReferenceKey** result) {
  KX_CLEAR_OUT(result);
  return S_OK;
}
