#pragma once

#include <cmath>
#include <optional>

#include "geomlib/line.h"

// A plane with a right-handed coordinate system of its own. It starts as the XY plane.
class ZmGePlane {
 public:
  constexpr ZmGePlane() = default;
  ZmGePlane(const ZmGePoint3d& root, const ZmGeVector3d& normal)
      : ZmGePlane(root, normal.perpendicular(), normal.cross(normal.perpendicular())) {}
  // The second axis only has to lie in the plane, on the positive side of the first.
  ZmGePlane(const ZmGePoint3d& root, const ZmGeVector3d& xAxis, const ZmGeVector3d& yAxis)
      : root_(root), xAxis_(xAxis.normalized()), yAxis_(yAxis.orthoProject(xAxis).normalized()) {}
  // The XY plane of a coordinate system.
  explicit ZmGePlane(const ZmGeMatrix3d& frame)
      : ZmGePlane(frame.origin(), frame.xAxis(), frame.yAxis()) {}

  const ZmGePoint3d& pointOnPlane() const { return root_; }
  const ZmGeVector3d& xAxis() const { return xAxis_; }
  const ZmGeVector3d& yAxis() const { return yAxis_; }
  ZmGeVector3d normal() const { return xAxis_.cross(yAxis_); }
  bool isValid() const { return root_.isFinite() && normal().isDirection(); }

  ZmGeMatrix3d planeToWorld() const { return {root_, xAxis_, yAxis_, normal()}; }
  ZmGeMatrix3d worldToPlane() const { return planeToWorld().inverse(); }

  // How far a point lies from the plane: positive on the side of the normal.
  double heightOf(const ZmGePoint3d& point) const { return (point - root_).dot(normal()); }
  ZmGePoint3d nearestPoint(const ZmGePoint3d& point) const {
    return point - normal() * heightOf(point);
  }
  bool contains(const ZmGePoint3d& point, const ZmGeTol& tolerance = ZmGeContext::gTol) const {
    return std::abs(heightOf(point)) <= tolerance.equalPoint();
  }
  bool isCoplanarTo(const ZmGePlane& other, const ZmGeTol& tolerance = ZmGeContext::gTol) const {
    return normal().isParallelTo(other.normal(), tolerance) && contains(other.root_, tolerance);
  }

  // Where a line that is not parallel to the plane passes through it.
  std::optional<ZmGePoint3d> intersection(const ZmGeLine3d& line) const {
    if (line.direction().isPerpendicularTo(normal())) {
      return std::nullopt;
    }
    return line.pointAt(-heightOf(line.pointOnLine()) / line.direction().dot(normal()));
  }

  // The line that two planes share, along the cross product of their normals.
  std::optional<ZmGeLine3d> intersection(const ZmGePlane& other) const {
    if (normal().isParallelTo(other.normal())) {
      return std::nullopt;
    }
    const ZmGeVector3d direction = normal().cross(other.normal());
    const auto root = other.intersection(ZmGeLine3d(root_, normal().cross(direction)));
    return root ? std::optional(ZmGeLine3d(*root, direction)) : std::nullopt;
  }

  ZmGePlane offsetBy(double distance) const {
    return {root_ + normal() * distance, xAxis_, yAxis_};
  }
  // The same plane and X axis with the opposite normal.
  ZmGePlane reversed() const { return {root_, xAxis_, -yAxis_}; }
  ZmGePlane& transformBy(const ZmGeMatrix3d& matrix) {
    return *this = ZmGePlane(matrix * planeToWorld());
  }

  bool operator==(const ZmGePlane& other) const = default;

 private:
  ZmGePoint3d root_;
  ZmGeVector3d xAxis_ = ZmGeVector3d::kXAxis;
  ZmGeVector3d yAxis_ = ZmGeVector3d::kYAxis;
};
