#pragma once

#include <cmath>
#include <numbers>

#include "dsgmodel/profile/sketch_region.h"

// A pattern of lines that hatch regions are filled with. Its id is that of its node.
class KX_HOST_API RDxHatchPattern : public RDxNode {
  RSE_OBJECT(RDxHatchPattern, RDxNode);
};

// How a hatch region is filled: what the host keeps and draws nothing with.
struct RDxHatchSettings {
  LONG pattern = 1;  // The id of a hatch pattern; 1 is the default pattern.
  double angle = std::numbers::pi / 4;
  double scale = 1;
  double thirdValue = 0;   // The spacing of a second set of lines, 0 for none.
  double fourthValue = 0;  // The offset of the lines.
  bool flag = false;       // Whether the lines cross a second set.
  LONG option = 0;
};

// A profile of a drawing sketch hatched with a pattern.
class KX_HOST_API RDxHatchRegion : public RDxSketchRegion {
  RSE_OBJECT(RDxHatchRegion, RDxSketchRegion);

  RDxHatchRegion(RDxProfile& boundary, const RDxRegionColor& color,
                 const RDxHatchSettings& settings)
      : RDxSketchRegion(boundary, color), settings_(this, settings) {}

  LONG GetTypeCode() const override;

  const RDxHatchSettings& GetSettings() const { return *settings_; }
  void SetSettings(const RDxHatchSettings& settings) { settings_.Set(settings); }

 private:
  RSeField<RDxHatchSettings> settings_;
};
