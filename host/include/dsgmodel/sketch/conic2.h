#pragma once

#include <memory>

#include "dsgmodel/sketch/curve2.h"
#include "geomlib/circ_arc.h"
#include "geomlib/ellip_arc.h"
#include "platform/export.h"

// The ends of an arc, and the way from one to the other. A whole circle or ellipse has none.
struct RDxArcEnds {
  RDxPoint2* start = nullptr;
  RDxPoint2* end = nullptr;
  bool counterClockwise = true;
};

// A curve around a centre point: whole, or from a start point to an end point.
class KX_HOST_API RDxConic2 : public RDxCurve2 {
  RSE_OBJECT(RDxConic2, RDxCurve2);

  RDxPoint2* GetCenterPoint() const final { return PointAt(0); }
  RDxPoint2* GetStartPoint() const final { return PointAt(1); }
  RDxPoint2* GetEndPoint() const final { return PointAt(2); }
  bool IsCounterClockwise() const { return *counterClockwise_; }

  bool IsBounded() const final { return GetStartPoint() != nullptr; }
  bool IsRigid() const final { return true; }
  void TransformShape(const ZmGeMatrix2d& matrix) override;

 protected:
  RDxConic2(RDxPlanarSketch& sketch, RDxPoint2* center, const RDxArcEnds& ends);

  const ZmGePoint2d& Center() const { return GetCenterPoint()->GetPosition(); }

  // Cuts the whole circle or ellipse down to what lies between the ends.
  void TrimToEnds(ZmGeConicArc<2>& whole) const;

  HRESULT Compute() override;

 private:
  RDxInput<bool> counterClockwise_;
};

// A circle, or a circular arc, whose start point gives it its radius.
class KX_HOST_API RDxArc2 : public RDxConic2 {
  RSE_OBJECT(RDxArc2, RDxConic2);

  RDxArc2(RDxPlanarSketch& sketch, RDxPoint2* center, double radius)
      : RDxConic2(sketch, center, {}), circleRadius_(this, radius) {}
  RDxArc2(RDxPlanarSketch& sketch, RDxPoint2* center, const RDxArcEnds& ends)
      : RDxConic2(sketch, center, ends), circleRadius_(this) {}

  RDxGeometryEnum GetGeometryEnum() const override { return RDxGeometryEnum::kArc; }
  LONG GetTypeCode() const override;

  bool IsCircle() const { return !IsBounded(); }
  double GetRadius() const;
  void SetCircleRadius(double radius) { circleRadius_.Set(radius); }

  ZmGeCircArc2d GetArc() const;
  std::unique_ptr<ZmGeCurve2d> AllocZmGeCurve2d() const override { return GetArc().clone(); }
  void TransformShape(const ZmGeMatrix2d& matrix) override;

 private:
  RDxInput<double> circleRadius_;
};

// The form of an ellipse. The length of the axis does not count.
struct RDxEllipseAxes {
  ZmGeVector2d majorAxis;
  double majorRadius = 0;
  double minorRadius = 0;
};

// An ellipse, or an arc of one, on which its ends must lie.
class KX_HOST_API RDxEllipticArc2 : public RDxConic2 {
  RSE_OBJECT(RDxEllipticArc2, RDxConic2);

  RDxEllipticArc2(RDxPlanarSketch& sketch, RDxPoint2* center, const RDxEllipseAxes& axes,
                  const RDxArcEnds& ends = {})
      : RDxConic2(sketch, center, ends), axes_(this, axes) {}

  RDxGeometryEnum GetGeometryEnum() const override { return RDxGeometryEnum::kEllipticArc; }
  LONG GetTypeCode() const override;

  ZmGeVector2d GetMajorAxis() const { return axes_->majorAxis.normalized(); }
  double GetMajorRadius() const { return axes_->majorRadius; }
  double GetMinorRadius() const { return axes_->minorRadius; }
  void SetAxes(const RDxEllipseAxes& axes) { axes_.Set(axes); }

  ZmGeEllipArc2d GetEllipArc() const;
  std::unique_ptr<ZmGeCurve2d> AllocZmGeCurve2d() const override { return GetEllipArc().clone(); }
  void TransformShape(const ZmGeMatrix2d& matrix) override;

 private:
  RDxInput<RDxEllipseAxes> axes_;
};
