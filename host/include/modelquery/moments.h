#pragma once

#include <array>

#include "geomlib/matrix.h"
#include "platform/export.h"

// A symmetric 3 by 3 matrix, row by row.
using MIxSymmetricMatrix = std::array<ZmGeVector3d, 3>;

// The integrals of 1, of the position and of its products, over a volume or a mass.
struct KX_HOST_API MIxMoments {
  double total = 0;
  ZmGeVector3d first;
  MIxSymmetricMatrix second;

  // For a solid that is round about Z: `radial` integrates x², or y², and `axial` z².
  static MIxMoments AboutZAxis(double total, double heightMoment, double radial, double axial);
  // Of a cylinder or a cone, whole or cut, round about Z from the radius a at z = 0 to b at the
  // height.
  static MIxMoments OfFrustum(double a, double b, double height);

  MIxMoments& operator+=(const MIxMoments& other);
  MIxMoments Scaled(double factor) const;
  MIxMoments Moved(const ZmGeMatrix3d& rigidMotion) const;
  ZmGePoint3d Center() const { return ZmGePoint3d() + first / total; }
};
