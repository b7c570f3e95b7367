#pragma once

#include "core/automation.h"
#include "core/calvora_object.h"
#include "idl/sketch/fill_regions.h"
#include "sketchsvc/region_service.h"

class CKxSketchBase;

// A profile of a drawing sketch that is filled with a solid colour. It holds only a handle, and
// asks the region service for all else.
class CKxSketchFillRegion final : public KxAutomation<CKxCalvoraObject, SketchFillRegion> {
 public:
  CKxSketchFillRegion(KxOwner regions, KxRegionHandle region)
      : KxAutomation(regions), region_(region) {}

  LONG TypeCode() const override { return kSketchFillRegionObject; }
  HRESULT GetObject(KxObjectHandle* result) override;
  HRESULT GetPathedObject(FBxPathedObject* result) override;

  KX_MEMBERS(SketchFillRegion);

 private:
  CKxSketchBase& GetOwnerSketch() const;
  HRESULT GetRegionService(IKxSketchRegionService*& service) const;

  const KxRegionHandle region_;
};
