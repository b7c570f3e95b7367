#pragma once

#include <cstdint>
#include <vector>

#include "dsgmodel/profile/sketch_region.h"

class IKxSketchHatchOperations;
class RDxLayer;
class RDxString;

// Names a region for good. Never 0.
using KxRegionHandle = std::uint64_t;

// Keeps the painted regions of a drawing's sketches. A handle whose region is gone gives E_FAIL.
class IKxSketchRegionService {
 public:
  virtual ~IKxSketchRegionService() = default;

  // E_INVALIDARG for a profile of another sketch.
  virtual HRESULT AddFillRegion(RDxPlanarSketch& sketch, RDxProfile& boundary,
                                const RDxRegionColor& color, KxRegionHandle& region) = 0;
  virtual std::vector<KxRegionHandle> GetFillRegions(const RDxPlanarSketch& sketch) = 0;

  virtual HRESULT GetFillRegionObject(KxRegionHandle region, RDxSketchRegion*& object) = 0;
  virtual HRESULT GetFillRegionBoundary(KxRegionHandle region, RDxProfile*& boundary) = 0;
  virtual HRESULT GetFillRegionColor(KxRegionHandle region, RDxRegionColor& color) = 0;
  virtual HRESULT SetFillRegionColor(KxRegionHandle region, const RDxRegionColor& color) = 0;
  virtual HRESULT DeleteFillRegion(KxRegionHandle region) = 0;

  virtual IKxSketchHatchOperations& Hatches() = 0;

  // Puts a text of a drawing sketch on a layer, or with none on no layer.
  virtual HRESULT SetLayer(RDxString& text, RDxLayer* layer) = 0;

  // What `GKxColor::specialColor2` is drawn in.
  virtual GKxColor ResolveSpecialColor() = 0;
};
