#include "sketch/regions/fill_regions.h"

#include "core/arguments/variants.h"
#include "core/factory/private_factory.h"
#include "core/transient.h"
#include "idl/color.h"
#include "sketch/base/sketch_base.h"
#include "sketch/regions/region_color.h"

CKxSketchFillRegions::CKxSketchFillRegions(CKxSketchBase& sketch) : KxCollection(&sketch) {}

HRESULT CKxSketchFillRegions::Add(IDispatch* profile, VARIANT color, SketchFillRegion** result) {
  KX_CLEAR_OUT(result);
  RSeRef<RDxProfile> boundary;
  RDxRegionColor fill;
  KX_TRY(KxReadRegionBoundary(profile, boundary));
  KX_TRY(KxReadOptionalRegionColor(color, fill));
  // A client's own colour object has had its say by now, and may have deleted the profile.
  KX_REQUIRE(boundary, E_FAIL);

  IKxSketchRegionService* service = nullptr;
  RDxPlanarSketch* sketch = nullptr;
  KX_TRY(GetRegionService(service));
  KX_TRY(GetOwnerSketch().RequireInternalSketch(sketch));

  KxRegionHandle region = 0;
  KX_TRY(service->AddFillRegion(*sketch, *boundary, fill, region));
  return WrapItem(region, result);
}

CKxSketchBase& CKxSketchFillRegions::GetOwnerSketch() const {
  return OwnerAs<CKxSketchBase>();
}

HRESULT CKxSketchFillRegions::GetRegionService(IKxSketchRegionService*& service) {
  KX_TRY(Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetSketchRegionService, service));
  return service ? S_OK : E_FAIL;
}

HRESULT CKxSketchFillRegions::ListItems(Entries& regions) {
  RDxPlanarSketch* sketch = nullptr;
  IKxSketchRegionService* service = nullptr;
  KX_TRY(GetOwnerSketch().RequireInternalSketch(sketch));
  KX_TRY(GetRegionService(service));
  regions = service->GetFillRegions(*sketch);
  return S_OK;
}

HRESULT CKxSketchFillRegions::WrapItem(const KxRegionHandle& region, SketchFillRegion** result) {
  return KxHandOut(regions_.GetOrCreate(region, *this, region), result);
}
