// What the host asks of the private factory about meshes and point clouds.

#include "core/factory/private_factory.h"
#include "underlays/meshes/feature_sets.h"
#include "underlays/pointclouds/point_clouds.h"

HRESULT CCalvoraPvtFactory::GetMeshFeatureSets(REFIID iid, void** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  CComPtr<CKxMeshFeatureSets> sets;
  KX_TRY(KxGetMeshFeatureSets(*this, sets));
  return KxHandOut(sets, iid, result);
}

// Only a picked mesh face or edge could have a modelling entity, which facets give none of in
// this host; callers expect E_FAIL here on every path.
HRESULT CCalvoraPvtFactory::GetMeshFacetEntity(IDispatch* facet, MIxENTITY*) {
  KX_REQUIRE(facet, E_INVALIDARG);
  return E_FAIL;
}

HRESULT CCalvoraPvtFactory::GetPointClouds(REFIID iid, void** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  CComPtr<CKxPointClouds> clouds;
  KX_TRY(KxGetPointClouds(*this, clouds));
  return KxHandOut(clouds, iid, result);
}
