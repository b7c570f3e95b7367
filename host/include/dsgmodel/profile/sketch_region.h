#pragma once

#include "apikit/color_record.h"
#include "dsgmodel/profile/profile.h"
#include "platform/export.h"

// The colour of a region, which counts only if the region has one of its own.
struct RDxRegionColor {
  GKxColor color = GKxColor::notAColor;
  bool hasColor = false;
};

// A painted area of a drawing sketch. It goes with the profile that bounds it.
class KX_HOST_API RDxSketchRegion : public RDxNode {
  RSE_OBJECT(RDxSketchRegion, RDxNode);

  RDxProfile* GetBoundary() const { return boundary_; }

  const RDxRegionColor& GetColor() const { return *color_; }
  void SetColor(const RDxRegionColor& color) { color_.Set(color); }

 protected:
  RDxSketchRegion(RDxProfile& boundary, const RDxRegionColor& color);

 private:
  RDxLink<RDxProfile> boundary_;
  RSeField<RDxRegionColor> color_;
};

// A region in one solid colour.
class KX_HOST_API RDxFillRegion : public RDxSketchRegion {
  RSE_OBJECT(RDxFillRegion, RDxSketchRegion);

  RDxFillRegion(RDxProfile& boundary, const RDxRegionColor& color)
      : RDxSketchRegion(boundary, color) {}

  LONG GetTypeCode() const override;
};
