/*
 * Declares the region service of a drawing, which also gives access to its hatch operations. Both
 * work on the one database passed to the constructor. It is kept by reference, so it must outlive
 * the service.
 */
#pragma once

#include "objstore/database.h"
#include "sketchsvc/hatch/hatch_editor.h"
#include "sketchsvc/region_service.h"

// The painted regions of one drawing. A handle is the id of the region's node.
class KxSketchRegionService final : public IKxSketchRegionService {
 public:
  explicit KxSketchRegionService(RSeDatabase& database) : database_(database) {}

  HRESULT AddFillRegion(RDxPlanarSketch& sketch, RDxProfile& boundary, const RDxRegionColor& color,
                        KxRegionHandle& region) override;
  std::vector<KxRegionHandle> GetFillRegions(const RDxPlanarSketch& sketch) override;

  HRESULT GetFillRegionObject(KxRegionHandle region, RDxSketchRegion*& object) override;
  HRESULT GetFillRegionBoundary(KxRegionHandle region, RDxProfile*& boundary) override;
  HRESULT GetFillRegionColor(KxRegionHandle region, RDxRegionColor& color) override;
  HRESULT SetFillRegionColor(KxRegionHandle region, const RDxRegionColor& color) override;
  HRESULT DeleteFillRegion(KxRegionHandle region) override;

  IKxSketchHatchOperations& Hatches() override { return hatches_; }
  HRESULT SetLayer(RDxString& text, RDxLayer* layer) override;
  GKxColor ResolveSpecialColor() override;

 private:
  RSeDatabase& database_;
  // Built from database_, so it must stay declared below it: members are initialised in the order
  // of their declaration.
  KxSketchHatchEditor hatches_{database_};
};
