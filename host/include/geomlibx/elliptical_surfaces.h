#pragma once

#include "geomlib/entity.h"
#include "geomlib/point.h"
#include "geomlib/vector.h"

// A surface whose sections across its axis are ellipses: the major radius lies along the
// reference axis, which stands square to the axis.
class KX_HOST_API ZmGeEllipticalSurface : public ZmGeEntity3d {
 public:
  const ZmGeVector3d& axisOfSymmetry() const { return axis_; }
  const ZmGeVector3d& refAxis() const { return refAxis_; }

  bool isValid() const override;
  // The matrix must keep angles; lengths change by its scale.
  void transformBy(const ZmGeMatrix3d& matrix) override;

 protected:
  ZmGeEllipticalSurface(const ZmGePoint3d& origin, const ZmGeVector3d& axis,
                        const ZmGeVector3d& refAxis, double majorRadius, double minorRadius)
      : origin_(origin),
        axis_(axis.normalized()),
        refAxis_(refAxis.normalized()),
        majorRadius_(majorRadius),
        minorRadius_(minorRadius) {}

  ZmGePoint3d origin_;
  ZmGeVector3d axis_;
  ZmGeVector3d refAxis_;
  double majorRadius_;
  double minorRadius_;
};

// An elliptical cylinder without ends.
class KX_HOST_API ZmGeEllipCylinder final : public ZmGeEllipticalSurface {
 public:
  ZmGeEllipCylinder(const ZmGePoint3d& origin, const ZmGeVector3d& axis,
                    const ZmGeVector3d& refAxis, double majorRadius, double minorRadius)
      : ZmGeEllipticalSurface(origin, axis, refAxis, majorRadius, minorRadius) {}

  const ZmGePoint3d& origin() const { return origin_; }
  double majorRadius() const { return majorRadius_; }
  double minorRadius() const { return minorRadius_; }
  ZmGeEntityKind type() const override { return ZmGeEntityKind::kEllipCylinder; }
};

// An elliptical cone without ends. Along its axis both radii grow in proportion, the major one by
// the tangent of the half angle for each unit of length, so that every section is the base's
// ellipse scaled.
class KX_HOST_API ZmGeEllipCone final : public ZmGeEllipticalSurface {
 public:
  ZmGeEllipCone(const ZmGePoint3d& baseOrigin, const ZmGeVector3d& axis,
                const ZmGeVector3d& refAxis, double baseMajorRadius, double baseMinorRadius,
                double halfAngle)
      : ZmGeEllipticalSurface(baseOrigin, axis, refAxis, baseMajorRadius, baseMinorRadius),
        halfAngle_(halfAngle) {}

  const ZmGePoint3d& baseOrigin() const { return origin_; }
  double baseMajorRadius() const { return majorRadius_; }
  double baseMinorRadius() const { return minorRadius_; }
  double halfAngle() const { return halfAngle_; }
  ZmGeEntityKind type() const override { return ZmGeEntityKind::kEllipCone; }
  bool isValid() const override;

 private:
  double halfAngle_;
};
