#pragma once

#include <memory>
#include <vector>

#include "geomlib/curve.h"
#include "geomlib/loop.h"
#include "geomlib/matrix.h"
#include "platform/export.h"

// Curves in space that follow one another, and belong to no body.
struct KX_HOST_API MIxWire {
  // Curves of a plane, put in their place.
  static MIxWire Placed(const ZmGeLoop2d& chain, const ZmGeMatrix3d& planeToWorld, bool closed);

  std::vector<std::shared_ptr<const ZmGeCurve3d>> curves;
  bool closed = false;
};
