#pragma once

#include "dsgmodel/sketch/views.h"

// Where new geometry is to stand: at a position, or on a point that is already there.
struct KxPoint2dInput {
  ZmGePoint2d position;
  RDxIPoint2 point = {};
};
