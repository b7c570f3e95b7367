#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "geomlib/loop.h"
#include "geomlib/plane.h"
#include "modelquery/shape.h"
#include "platform/export.h"

// The solids that the reference modeler can make. Each gives nothing for sizes that make no solid.

// A closed loop, running either way, with an id for each curve from which names are made.
struct MIxProfileLoop {
  ZmGeLoop2d loop;
  std::vector<std::uint32_t> curveIds = {};  // When empty, the curves are numbered as they come.
};

// An outer loop, then its holes.
using MIxRegion = std::vector<MIxProfileLoop>;

// Separate regions of a plane, swept along its normal from one height to another, either way.
struct MIxPrism {
  ZmGePlane plane;
  std::vector<MIxRegion> regions;
  double start = 0;
  double end = 0;
  NMxFeatureIds features = {};
};

// Each region's faces are its start cap, its end cap, then a side for each curve.
KX_HOST_API std::optional<MIxShape> MIxMakePrism(const MIxPrism& prism);

// From the origin into the positive octant.
KX_HOST_API std::optional<MIxShape> MIxMakeBlock(const ZmGeVector3d& size);

// These stand on the origin of a plane, along its normal.
KX_HOST_API std::optional<MIxShape> MIxMakeCylinder(const ZmGePlane& base, double radius,
                                                    double height);
KX_HOST_API std::optional<MIxShape> MIxMakeFrustum(const ZmGePlane& base, double baseRadius,
                                                   double topRadius, double height);

KX_HOST_API std::optional<MIxShape> MIxMakeSphere(const ZmGePoint3d& center, double radius);
KX_HOST_API std::optional<MIxShape> MIxMakeTorus(const ZmGePlane& midPlane, double majorRadius,
                                                 double minorRadius);
