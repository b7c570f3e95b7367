#pragma once

#include "geomlib/entity.h"
#include "geomlib/line.h"

// A surface that is round about an axis.
class KX_HOST_API ZmGeRoundSurface : public ZmGeEntity3d {
 public:
  const ZmGeLine3d& axis() const { return axis_; }
  const ZmGeVector3d& axisOfSymmetry() const { return axis_.direction(); }

  // The unit normal that points outwards, where the surface is nearest to a point.
  ZmGeVector3d normalNear(const ZmGePoint3d& point) const;
  ZmGePoint3d nearestPoint(const ZmGePoint3d& point) const;
  // How far a point lies from the surface: positive outside.
  double heightOf(const ZmGePoint3d& point) const;

  bool isValid() const override;
  void transformBy(const ZmGeMatrix3d& matrix) override;
  // Whether the other is of the same kind and made of the very same numbers, so that either can
  // stand for the other.
  virtual bool isSameAs(const ZmGeRoundSurface& other) const;

 protected:
  // A point of the surface and its normal, in a half plane where X is the distance from the axis
  // and Y runs along it.
  struct Contact {
    ZmGePoint2d point;
    ZmGeVector2d normal;
  };

  ZmGeRoundSurface(const ZmGeLine3d& axis, double radius) : radius_(radius), axis_(axis) {}

  virtual Contact contactNear(const ZmGePoint2d& point) const = 0;
  static Contact contactOnCircle(const ZmGePoint2d& center, double radius,
                                 const ZmGePoint2d& point);

  double radius_;

 private:
  ZmGeMatrix3d halfPlaneThrough(const ZmGePoint3d& point) const;
  Contact contactInHalfPlaneOf(const ZmGePoint3d& point) const;

  ZmGeLine3d axis_;
};

// A circular cylinder without ends.
class KX_HOST_API ZmGeCylinder final : public ZmGeRoundSurface {
 public:
  ZmGeCylinder(const ZmGePoint3d& origin, const ZmGeVector3d& axis, double radius)
      : ZmGeRoundSurface({origin, axis}, radius) {}

  const ZmGePoint3d& origin() const { return axis().pointOnLine(); }
  double radius() const { return radius_; }
  ZmGeEntityKind type() const override { return ZmGeEntityKind::kCylinder; }

 private:
  Contact contactNear(const ZmGePoint2d& point) const override;
};

// A circular cone; with a positive half angle it widens along its axis.
class KX_HOST_API ZmGeCone final : public ZmGeRoundSurface {
 public:
  ZmGeCone(const ZmGePoint3d& baseCenter, const ZmGeVector3d& axis, double baseRadius,
           double halfAngle)
      : ZmGeRoundSurface({baseCenter, axis}, baseRadius), halfAngle_(halfAngle) {}

  const ZmGePoint3d& baseCenter() const { return axis().pointOnLine(); }
  double baseRadius() const { return radius_; }
  double halfAngle() const { return halfAngle_; }
  ZmGePoint3d apex() const { return axis().pointAt(-radius_ / std::tan(halfAngle_)); }
  ZmGeEntityKind type() const override { return ZmGeEntityKind::kCone; }
  bool isValid() const override;
  bool isSameAs(const ZmGeRoundSurface& other) const override;

 private:
  Contact contactNear(const ZmGePoint2d& point) const override;

  double halfAngle_;
};

// A sphere.
class KX_HOST_API ZmGeSphere final : public ZmGeRoundSurface {
 public:
  ZmGeSphere(const ZmGePoint3d& center, double radius)
      : ZmGeRoundSurface({center, ZmGeVector3d::kZAxis}, radius) {}

  const ZmGePoint3d& center() const { return axis().pointOnLine(); }
  double radius() const { return radius_; }
  ZmGeEntityKind type() const override { return ZmGeEntityKind::kSphere; }

 private:
  Contact contactNear(const ZmGePoint2d& point) const override;
};

// A ring: a circle of the minor radius, swept about the axis at the major radius.
class KX_HOST_API ZmGeTorus final : public ZmGeRoundSurface {
 public:
  ZmGeTorus(const ZmGePoint3d& center, const ZmGeVector3d& axis, double majorRadius,
            double minorRadius)
      : ZmGeRoundSurface({center, axis}, majorRadius), minorRadius_(minorRadius) {}

  const ZmGePoint3d& center() const { return axis().pointOnLine(); }
  double majorRadius() const { return radius_; }
  double minorRadius() const { return minorRadius_; }
  ZmGeEntityKind type() const override { return ZmGeEntityKind::kTorus; }
  bool isValid() const override;
  bool isSameAs(const ZmGeRoundSurface& other) const override;
  void transformBy(const ZmGeMatrix3d& matrix) override;

 private:
  Contact contactNear(const ZmGePoint2d& point) const override;

  double minorRadius_;
};
