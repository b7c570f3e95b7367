#include "sketch/regions/fill_region.h"

#include "core/companion.h"
#include "core/object_paths.h"
#include "core/transient.h"
#include "sketch/base/sketch_base.h"
#include "sketch/profiles/profiles.h"
#include "sketch/regions/fill_regions.h"
#include "sketch/regions/region_color.h"

HRESULT CKxSketchFillRegion::GetObject(KxObjectHandle* result) {
  KX_CLEAR_OUT(result);
  IKxSketchRegionService* service = nullptr;
  RDxSketchRegion* object = nullptr;
  KX_TRY(GetRegionService(service));
  KX_TRY(service->GetFillRegionObject(region_, object));
  *result = KxObjectHandle(object);
  return S_OK;
}

HRESULT CKxSketchFillRegion::GetPathedObject(FBxPathedObject* result) {
  return KxGetProxyPathedObject(*this, result);
}

HRESULT CKxSketchFillRegion::get_Parent(Sketch** result) {
  return KxHandOut(&GetOwnerSketch(), result);
}

HRESULT CKxSketchFillRegion::get_CompanionObject(Companion** result) {
  IKxReferenceKey* const self = this;
  return KxGetCompanionObject(self, Factory(), kOwnTypeCode, result);
}

HRESULT CKxSketchFillRegion::get_BoundaryProfile(Profile** result) {
  KX_CLEAR_OUT(result);
  IKxSketchRegionService* service = nullptr;
  RDxProfile* boundary = nullptr;
  KX_TRY(GetRegionService(service));
  KX_TRY(service->GetFillRegionBoundary(region_, boundary));

  const CComPtr<CKxProfiles> profiles = GetOwnerSketch().Child<CKxProfiles>();
  KX_REQUIRE(profiles, E_FAIL);
  return profiles->GetProfileObject(boundary, KX_IID_AND_OUT(result));
}

HRESULT CKxSketchFillRegion::get_Color(Color** result) {
  KX_CLEAR_OUT(result);
  IKxSketchRegionService* service = nullptr;
  KX_TRY(GetRegionService(service));
  return KxGetRegionColor(*service, region_, result);
}

HRESULT CKxSketchFillRegion::put_Color(Color* color) {
  IKxSketchRegionService* service = nullptr;
  KX_TRY(GetRegionService(service));
  return KxPutRegionColor(*service, region_, color);
}

HRESULT CKxSketchFillRegion::Delete() {
  IKxSketchRegionService* service = nullptr;
  KX_TRY(GetRegionService(service));
  return service->DeleteFillRegion(region_);
}

CKxSketchBase& CKxSketchFillRegion::GetOwnerSketch() const {
  return OwnerAs<CKxSketchFillRegions>().GetOwnerSketch();
}

HRESULT CKxSketchFillRegion::GetRegionService(IKxSketchRegionService*& service) const {
  return OwnerAs<CKxSketchFillRegions>().GetRegionService(service);
}
