#pragma once

#include <vector>

#include "dsgmodel/sketch/sketch.h"
#include "geomlib/loop.h"
#include "platform/export.h"

// A text in a sketch.
class KX_HOST_API RDxString : public RDxNode {
  RSE_OBJECT(RDxString, RDxNode);

  RDxPlanarSketch* GetPlanarSketch() const { return sketch_; }

  // In the space of the sketch. The host has no fonts, so this is the box around the text.
  virtual ZmGeLoop2d GetOutline() const = 0;

 protected:
  explicit RDxString(RDxPlanarSketch& sketch) : sketch_(this, &sketch) {}

 private:
  RDxLink<RDxPlanarSketch> sketch_;
};

using RDxStrings = std::vector<RDxString*>;
