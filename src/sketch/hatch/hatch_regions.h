#pragma once

#include "core/cache.h"
#include "core/collection.h"
#include "sketch/hatch/hatch_region.h"

// The hatch regions of a drawing sketch.
class CKxSketchHatchRegions final : public KxCollection<KxAutomation<KxObject, SketchHatchRegions>,
                                                        SketchHatchRegion, KxRegionHandle> {
 public:
  explicit CKxSketchHatchRegions(CKxSketchBase& sketch);

  LONG TypeCode() const override { return kSketchHatchRegionsObject; }

  HRESULT AddHatchRegion(IDispatch* profile, VARIANT pattern, VARIANT angle, VARIANT scale,
                         VARIANT thirdValue, VARIANT fourthValue, VARIANT flag, VARIANT color,
                         SketchHatchRegion** result) override;

  CKxSketchBase& GetOwnerSketch() const;

  // E_FAIL when the document answers without one, as only a drawing has it.
  HRESULT GetRegionService(IKxSketchRegionService*& service);

 private:
  HRESULT ListItems(Entries& regions) override;
  HRESULT WrapItem(const KxRegionHandle& region, SketchHatchRegion** result) override;

  KxCache<KxRegionHandle, CKxSketchHatchRegion> regions_;
};
