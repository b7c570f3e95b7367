#pragma once

#include <vector>

#include "dsgmodel/profile/hatch_region.h"
#include "sketchsvc/region_service.h"

// A hatch region to be made.
struct KxHatchRequest {
  RDxProfile* boundary = nullptr;
  RDxRegionColor color;
  RDxHatchSettings settings;
};

// The hatch regions of a drawing's sketches. Their colour, boundary and deletion are those of any
// painted region.
class IKxSketchHatchOperations {
 public:
  virtual ~IKxSketchHatchOperations() = default;

  // E_INVALIDARG for a profile of another sketch or one that is not closed, and for an angle or a
  // scale that is not finite.
  virtual HRESULT AddHatchRegion(RDxPlanarSketch& sketch, const KxHatchRequest& request,
                                 KxRegionHandle& region) = 0;
  virtual std::vector<KxRegionHandle> GetHatchRegions(const RDxPlanarSketch& sketch) = 0;

  // E_FAIL for a region that is gone.
  virtual HRESULT GetHatchSettings(KxRegionHandle region, RDxHatchSettings& settings) = 0;
  virtual HRESULT SetHatchSettings(KxRegionHandle region, const RDxHatchSettings& settings) = 0;
};
