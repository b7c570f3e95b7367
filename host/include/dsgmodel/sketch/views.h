#pragma once

// Views of sketch geometry. A view answers in the space of the sketch that shows the geometry,
// so it is how geometry that may lie inside a block is read. It is false, and must not be asked
// anything, when it was made from geometry of another kind or while that geometry is gone.

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "dsgmodel/sketch/conic2.h"
#include "dsgmodel/sketch/line2.h"
#include "dsgmodel/sketch/occ_geom.h"
#include "dsgmodel/sketch/spline2.h"
#include "geomlib/line.h"
#include "platform/export.h"

// Any geometry. This is the detail in the KxObjectHandle of a sketch entity.
class KX_HOST_API RDxIGeometry2 {
 public:
  RDxIGeometry2() = default;
  RDxIGeometry2(RDxSketchOccGeom geometry) : geometry_(std::move(geometry)) {}
  RDxIGeometry2(const RDxGeometry2* geometry) : geometry_(geometry) {}

  explicit operator bool() const { return GetGeometry() != nullptr; }
  bool IsNull() const { return !*this; }

  const RDxSketchOccGeom& GetSketchOccGeom() const { return geometry_; }
  const RDxSketchOccPath& GetSketchOccPath() const { return geometry_.GetSketchOccPath(); }
  RDxGeometry2* GetGeometry() const { return geometry_.GetGeometry(); }
  RDxPlanarSketch* GetPlanarSketch() const { return geometry_.GetPlanarSketch(); }

  // The geometry, unless it is seen inside a block.
  RDxGeometry2* GetOnlyGeometry() const;

  RDxFragment* GetFragment() const { return GetGeometry()->GetFragment(); }
  RDxGeometryEnum GetGeometryEnum() const { return GetGeometry()->GetGeometryEnum(); }
  bool IsGeomFlagOn(std::uint32_t mask) const { return GetGeometry()->IsGeomFlagOn(mask); }

  // Other geometry of the same sketch or block, seen the same way.
  RDxSketchOccGeom Beside(const RDxGeometry2* other) const { return {other, GetSketchOccPath()}; }

  // From the space of the sketch that shows the geometry to that of its component.
  const ZmGeMatrix3d& GetSketchTransform() const;

 protected:
  // A value in the geometry's own space, as the sketch shows it.
  template <class Value>
  Value Shown(Value value) const {
    if (!GetSketchOccPath().empty()) {
      value.transformBy(GetSketchOccPath().NetTransform());
    }
    return value;
  }

 private:
  RDxSketchOccGeom geometry_;
};

// What narrows the view `Base` to nodes of one kind.
template <class Kind, class Base>
class RDxViewOf : public Base {
 public:
  using Node = Kind;

  RDxViewOf() = default;
  explicit RDxViewOf(const RDxSketchOccGeom& geometry)
      : Base(KxIsA<Kind>(geometry.GetGeometry()) ? geometry : RDxSketchOccGeom()) {}
  explicit RDxViewOf(const RDxIGeometry2& geometry) : RDxViewOf(geometry.GetSketchOccGeom()) {}
  explicit RDxViewOf(const RDxGeometry2* geometry) : RDxViewOf(RDxSketchOccGeom(geometry)) {}

  Kind* GetGeometry() const { return static_cast<Kind*>(Base::GetGeometry()); }
};

// A point.
class KX_HOST_API RDxIPoint2 : public RDxViewOf<RDxPoint2, RDxIGeometry2> {
 public:
  using RDxViewOf::RDxViewOf;

  ZmGePoint2d GetPosition() const { return Shown(GetGeometry()->GetPosition()); }
  ZmGePoint3d GetPosition3d() const { return GetSketchTransform() * ZmGeLift(GetPosition()); }
  RDxSketchOccGeoms GetCurveUses() const;
};

// Any curve.
class KX_HOST_API RDxICurve2 : public RDxViewOf<RDxCurve2, RDxIGeometry2> {
 public:
  using RDxViewOf::RDxViewOf;

  bool IsBounded() const { return GetGeometry()->IsBounded(); }
  bool IsDegenerate() const { return GetGeometry()->IsDegenerate(); }

  RDxSketchOccGeom GetStartPointSOG() const { return Beside(GetGeometry()->GetStartPoint()); }
  RDxSketchOccGeom GetEndPointSOG() const { return Beside(GetGeometry()->GetEndPoint()); }
  RDxSketchOccGeom GetCenterSOG() const { return Beside(GetGeometry()->GetCenterPoint()); }

  ZmGePoint2d GetStartPosition() const { return AllocZmGeCurve2d()->startPoint(); }
  ZmGePoint2d GetEndPosition() const { return AllocZmGeCurve2d()->endPoint(); }

  std::unique_ptr<ZmGeCurve2d> AllocZmGeCurve2d() const;

  // In the space of the component.
  std::unique_ptr<ZmGeCurve3d> AllocZmGeCurve3d() const;
};

// A line or a spline handle.
class RDxILine2 : public RDxViewOf<RDxLine2, RDxICurve2> {
 public:
  using RDxViewOf::RDxViewOf;

  ZmGeLine2d GetLine() const { return {GetStartPosition(), GetEndPosition()}; }
};

// A circle or a circular arc.
class RDxIArc2 : public RDxViewOf<RDxArc2, RDxICurve2> {
 public:
  using RDxViewOf::RDxViewOf;

  bool IsCircle() const { return GetGeometry()->IsCircle(); }
  ZmGeCircArc2d GetArc() const { return Shown(GetGeometry()->GetArc()); }
  double GetRadius() const { return GetArc().radius(); }
};

// An ellipse or an elliptical arc.
class RDxIEllipticArc2 : public RDxViewOf<RDxEllipticArc2, RDxICurve2> {
 public:
  using RDxViewOf::RDxViewOf;

  ZmGeEllipArc2d GetEllipArc() const { return Shown(GetGeometry()->GetEllipArc()); }
  ZmGeVector2d GetMajorAxis() const { return GetEllipArc().majorAxis(); }
  double GetMajorRadius() const { return GetEllipArc().majorRadius(); }
  double GetMinorRadius() const { return GetEllipArc().minorRadius(); }
};

// Any curve whose shape is a B-spline.
class RDxIFreeformCurve2 : public RDxViewOf<RDxFreeformCurve2, RDxICurve2> {
 public:
  using RDxViewOf::RDxViewOf;

  ZmGeNurbCurve2d GetNurb() const { return Shown(GetGeometry()->GetNurb()); }
};

// A fit-point, control-polygon or fixed spline.
class RDxISpline2 : public RDxViewOf<RDxSpline2, RDxIFreeformCurve2> {
 public:
  using RDxViewOf::RDxViewOf;

  RDxSpline2::FITMETHOD GetFitMethod() const { return GetGeometry()->GetFitMethod(); }
};

// A projected spline or an equation curve.
class RDxIRefSpline : public RDxViewOf<RDxRefSpline, RDxIFreeformCurve2> {
 public:
  using RDxViewOf::RDxViewOf;
};

// A curve that runs beside another.
class RDxIOffsetCurve2 : public RDxViewOf<RDxOffsetCurve2, RDxIFreeformCurve2> {
 public:
  using RDxViewOf::RDxViewOf;

  RDxSketchOccGeom GetParentCurveSOG() const { return Beside(GetGeometry()->GetParentCurve()); }
};
