#pragma once

#include "modelquery/moments.h"
#include "platform/export.h"

// Moments of inertia on the diagonal, and negated products of inertia beside it.
class KX_HOST_API MIxInertiaTensor {
 public:
  MIxInertiaTensor() = default;

  // About the origin.
  explicit MIxInertiaTensor(const MIxMoments& mass);

  double operator()(int row, int column) const { return entries_[row][column]; }

  // From about the origin to about the centre of mass.
  void TranslateBy(const ZmGePoint3d& center, double mass);

  // The principal axes are numbered after the coordinate axes from which they are turned.
  ZmGeVector3d CalcPrinciples() const;
  ZmGeVector3d CalcRadiiOfGyration(double mass) const;

  // The turns about X, then Y, then Z that take the coordinate axes to the principal ones.
  ZmGeVector3d CalcPrincipleRotations() const;

 private:
  ZmGeMatrix3d PrincipalAxes() const;
  double Between(const ZmGeVector3d& first, const ZmGeVector3d& second) const;

  MIxSymmetricMatrix entries_;
};
