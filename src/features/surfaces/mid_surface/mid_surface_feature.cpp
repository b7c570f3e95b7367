#include "features/surfaces/mid_surface/mid_surface_feature.h"

#include "core/arguments/objects.h"
#include "core/not_yet_available.h"
#include "featsvc/surfaces/mid_surface_operations.h"
#include "features/surfaces/face_offset/surface_results.h"
#include "idl/collections.h"
#include "idl/topology.h"

namespace {

constexpr char kDefinitions[] = "surface feature definitions";

}  // namespace

HRESULT CKxMidSurfaceFeature::get_HealthStatus(HealthStatusEnum* status) {
  return KxGetSurfaceFeatureHealthStatus(GetInternalFeature(), status);
}

HRESULT CKxMidSurfaceFeature::get_InputBodies(SurfaceBodies** result) {
  return KxGetBodyStateSetBodies(*this, RDxMidSurfaceStates::kInputs, false, result);
}

HRESULT CKxMidSurfaceFeature::get_ResultBodies(SurfaceBodies** result) {
  return KxGetBodyStateSetBodies(*this, RDxMidSurfaceStates::kResults, true, result);
}

// Every item is checked before the host is asked, so a refused one changes nothing.
HRESULT CKxMidSurfaceFeature::SetInputBodies(ObjectCollection* bodies) {
  KX_REQUIRE(bodies, E_INVALIDARG);
  LONG count = 0;
  KX_TRY(bodies->get_Count(&count));
  KX_REQUIRE(count > 0, E_INVALIDARG);
  std::vector<FBxPathedObject> paths;
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<IDispatch> item;
    KX_TRY(bodies->get_Item(index, &item));
    KX_REQUIRE(CComQIPtr<SurfaceBody>(item), E_INVALIDARG);
    FBxPathedObject pathed;
    KX_TRY(KxRequirePathedObject(item, pathed));
    KX_REQUIRE(!pathed.IsNull(), E_FAIL);
    paths.push_back(std::move(pathed));
  }
  IKxFeatureService* service = nullptr;
  KX_TRY(KxGetFeatureServiceOfFeature(*this, service));
  RDxFeature* feature = nullptr;
  KX_TRY(GetFeature(feature));
  return service->MidSurfaces().SetMidSurfaceBodies(*feature, paths);
}

HRESULT CKxMidSurfaceFeature::get_Thicknesses(MidSurfaceThicknesses** result) {
  KX_CLEAR_OUT(result);
  return KxNotYetAvailable(kDefinitions);
}

HRESULT CKxMidSurfaceFeatures::Add(LONG, ObjectCollection* bodies, MidSurfaceFeature** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(bodies, E_INVALIDARG);
  return KxNotYetAvailable(kDefinitions);
}
