#pragma once

#include <array>
#include <cmath>

#include "geomlib/bound_block.h"
#include "geomlib/matrix.h"

// A box in space that need not lie along the axes: a corner and the three edges that leave it.
struct ZmGeOrientedBox {
  ZmGePoint3d corner;
  std::array<ZmGeVector3d, 3> edges = {ZmGeVector3d::kXAxis, ZmGeVector3d::kYAxis,
                                       ZmGeVector3d::kZAxis};

  // Whether the edges span space.
  bool isValid() const {
    return corner.isFinite() && std::isnormal(edges[0].dot(edges[1].cross(edges[2])));
  }

  ZmGeOrientedBox& transformBy(const ZmGeMatrix3d& matrix) {
    corner.transformBy(matrix);
    for (ZmGeVector3d& edge : edges)
      edge.transformBy(matrix);
    return *this;
  }

  // Whether the point lies in the box or on its sides, within the tolerance of the edges' units.
  bool contains(const ZmGePoint3d& point, double tolerance = 1e-9) const {
    const ZmGeMatrix3d frame(corner, edges[0], edges[1], edges[2]);
    const ZmGePoint3d local = frame.inverse() * point;
    for (int axis = 0; axis < 3; ++axis) {
      if (local[axis] < -tolerance || local[axis] > 1 + tolerance)
        return false;
    }
    return true;
  }

  bool operator==(const ZmGeOrientedBox&) const = default;
};
