#pragma once

#include "dsgmodel/geometry3.h"
#include "dsgmodel/sketch/views.h"

// What a feature winds or turns round: a work axis of its part, or else a line of a sketch.
struct KxFeatureAxis {
  RDxLine3* workAxis = nullptr;
  RDxIGeometry2 sketchLine;
};
