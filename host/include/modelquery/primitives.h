#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "geomlib/line.h"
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
// A twist turns each section about the line along the normal through the centre, evenly with the
// height, by the whole angle at the end: right-handed about the way from the start to the end.
struct MIxPrism {
  ZmGePlane plane;
  std::vector<MIxRegion> regions;
  double start = 0;
  double end = 0;
  NMxFeatureIds features = {};
  double twist = 0;
  ZmGePoint2d twistCenter = {};  // In the coordinates of the plane.
};

// Each region's faces are its start cap, its end cap, then a side for each curve. The sides of a
// twisted prism, and the edges between them, stand for surfaces and curves that this modeler does
// not make: they are placeholders with the box that they reach, and the faces' areas are not known,
// while the volume and its moments are exact.
KX_HOST_API std::optional<MIxShape> MIxMakePrism(const MIxPrism& prism);

// Separate regions of a plane turned about a line of that plane, from one angle to another. The
// angles count about the line's direction, from the half of the plane in which the regions lie;
// a turn of 2π or more is a full one.
struct MIxRevolution {
  ZmGePlane plane;
  std::vector<MIxRegion> regions;
  ZmGeLine2d axis;  // In the coordinates of the plane.
  double start = 0;
  double end = 0;
  NMxFeatureIds features = {};
};

// The axis of a revolution in the coordinates of the plane; nothing for a line out of the plane.
KX_HOST_API std::optional<ZmGeLine2d> MIxAxisInPlane(const ZmGePlane& plane,
                                                     const ZmGeLine3d& axis);
// Whether the regions lie wholly on one side of the line, touching it at most, and away from it
// somewhere.
KX_HOST_API bool MIxIsOnOneSide(const std::vector<MIxRegion>& regions, const ZmGeLine2d& axis);

// Each region's faces are its start cap, its end cap, then a side for each curve that does not
// lie on the axis; a full turn has no caps. Only lines and arcs of circles are turned.
KX_HOST_API std::optional<MIxShape> MIxMakeRevolution(const MIxRevolution& revolution);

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
