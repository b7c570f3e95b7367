/*
 * Declares the hatch operations over one borrowed object database, which must outlive the editor.
 * Calls that take a handle resolve it there, whereas adding and listing regions work from the
 * sketch that is passed in.
 */
#pragma once

#include "objstore/database.h"
#include "sketchsvc/hatch_operations.h"

// Hatch regions. A handle is the id of the region's node.
class KxSketchHatchEditor final : public IKxSketchHatchOperations {
 public:
  explicit KxSketchHatchEditor(RSeDatabase& database) : database_(database) {}

  HRESULT AddHatchRegion(RDxPlanarSketch& sketch, const KxHatchRequest& request,
                         KxRegionHandle& region) override;
  std::vector<KxRegionHandle> GetHatchRegions(const RDxPlanarSketch& sketch) override;
  HRESULT GetHatchSettings(KxRegionHandle region, RDxHatchSettings& settings) override;
  HRESULT SetHatchSettings(KxRegionHandle region, const RDxHatchSettings& settings) override;

 private:
  RSeDatabase& database_;
};
