#include "features/surfaces/mid_surface/mid_surface_feature.h"

#include "core/arguments/objects.h"
#include "core/not_yet_available.h"
#include "featsvc/feature_service.h"
#include "featsvc/surfaces/mid_surface_operations.h"
#include "features/surfaces/face_offset/surface_results.h"
#include "idl/collections.h"
#include "idl/topology.h"

namespace {

// The bodies of a client's collection, in its order, one listed twice sent twice. Every item is
// checked before the host is asked, so a refused one changes nothing.
HRESULT ReadBodies(ObjectCollection* bodies, std::vector<FBxPathedObject>& paths) {
  KX_REQUIRE(bodies, E_INVALIDARG);
  LONG count = 0;
  KX_TRY(bodies->get_Count(&count));
  KX_REQUIRE(count > 0, E_INVALIDARG);
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<IDispatch> item;
    KX_TRY(bodies->get_Item(index, &item));
    KX_REQUIRE(CComQIPtr<SurfaceBody>(item), E_INVALIDARG);
    FBxPathedObject pathed;
    KX_TRY(KxRequirePathedObject(item, pathed));
    KX_REQUIRE(!pathed.IsNull(), E_FAIL);
    paths.push_back(std::move(pathed));
  }
  return S_OK;
}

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

HRESULT CKxMidSurfaceFeature::SetInputBodies(ObjectCollection* bodies) {
  std::vector<FBxPathedObject> paths;
  KX_TRY(ReadBodies(bodies, paths));
  IKxFeatureService* service = nullptr;
  KX_TRY(KxGetFeatureServiceOfFeature(*this, service));
  RDxFeature* feature = nullptr;
  KX_TRY(GetFeature(feature));
  return service->MidSurfaces().SetMidSurfaceBodies(*feature, paths);
}

HRESULT CKxMidSurfaceFeature::get_Thicknesses(MidSurfaceThicknesses** result) {
  return KxHandOut(thicknesses_.GetOrCreate(*this), result);
}

HRESULT CKxMidSurfaceFeatures::Add(LONG options, ObjectCollection* bodies,
                                   MidSurfaceFeature** result) {
  KX_CLEAR_OUT(result);
  std::vector<FBxPathedObject> paths;
  KX_TRY(ReadBodies(bodies, paths));
  KX_REQUIRE(KxHasDocument(Factory()), E_FAIL);
  // An assembly's feature cannot keep the bodies of the parts that it places yet.
  KX_REQUIRE(Side().IsPart(), KxNotYetAvailable("assembly face references"));
  IKxFeatureService* service = nullptr;
  KX_TRY(GetFeatureService(service));
  RDxFeature* feature = nullptr;
  KX_TRY(service->MidSurfaces().CreateMidSurface(options, paths, feature));
  return WrapNewFeature(feature, result);
}
