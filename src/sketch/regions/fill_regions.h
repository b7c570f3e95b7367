#pragma once

#include "core/cache.h"
#include "core/collection.h"
#include "sketch/regions/fill_region.h"

// The fill regions of a drawing sketch.
class CKxSketchFillRegions final : public KxCollection<KxAutomation<KxObject, SketchFillRegions>,
                                                       SketchFillRegion, KxRegionHandle> {
 public:
  explicit CKxSketchFillRegions(CKxSketchBase& sketch);

  LONG TypeCode() const override { return kSketchFillRegionsObject; }

  HRESULT Add(IDispatch* profile, VARIANT color, SketchFillRegion** result) override;

  CKxSketchBase& GetOwnerSketch() const;
  HRESULT GetRegionService(IKxSketchRegionService*& service);

 private:
  HRESULT ListItems(Entries& regions) override;
  HRESULT WrapItem(const KxRegionHandle& region, SketchFillRegion** result) override;

  KxCache<KxRegionHandle, CKxSketchFillRegion> regions_;
};
