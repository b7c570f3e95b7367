#include "sketch/regions/fill_region.h"

#include "core/companion.h"
#include "core/object_paths.h"
#include "core/transient.h"
#include "sketch/base/sketch_base.h"
#include "sketch/regions/fill_regions.h"
#include "sketch/regions/region_color.h"
#include "sketch/regions/region_handle.h"

HRESULT CKxSketchFillRegion::GetObject(KxObjectHandle* result) {
  KX_CLEAR_OUT(result);
  IKxSketchRegionService* service = nullptr;
  KX_TRY(GetRegionService(service));
  return KxGetRegionObject(*service, region_, result);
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
  KX_TRY(GetRegionService(service));
  return KxGetRegionBoundary(*service, region_, GetOwnerSketch(), result);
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
