#include "sketch/regions/region_handle.h"

#include "sketch/base/sketch_base.h"
#include "sketch/profiles/profiles.h"

HRESULT KxGetRegionObject(IKxSketchRegionService& service, KxRegionHandle region,
                          KxObjectHandle* result) {
  KX_CLEAR_OUT(result);
  RDxSketchRegion* object = nullptr;
  KX_TRY(service.GetFillRegionObject(region, object));
  *result = KxObjectHandle(object);
  return S_OK;
}

HRESULT KxGetRegionBoundary(IKxSketchRegionService& service, KxRegionHandle region,
                            CKxSketchBase& sketch, Profile** result) {
  KX_CLEAR_OUT(result);
  RDxProfile* boundary = nullptr;
  KX_TRY(service.GetFillRegionBoundary(region, boundary));
  KX_REQUIRE(boundary, E_FAIL);
  const CComPtr<CKxProfiles> profiles = sketch.Child<CKxProfiles>();
  KX_REQUIRE(profiles, E_FAIL);
  return profiles->GetProfileObject(boundary, KX_IID_AND_OUT(result));
}
