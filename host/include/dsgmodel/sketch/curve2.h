#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "dsgmodel/sketch/point2.h"
#include "geomlib/curve.h"
#include "platform/export.h"

// A curve of a sketch. It stands on points, which it may share with other curves.
class KX_HOST_API RDxCurve2 : public RDxGeometry2 {
  RSE_OBJECT(RDxCurve2, RDxGeometry2);

  static constexpr std::uint32_t kCurveFlag = 0x400000;

  const RDxPoints2& GetRawPointUses() const { return points_.Items(); }
  bool Uses(const RDxPoint2& point) const;
  void SetPointUses(RDxPoints2 points);

  // Each is null for a curve that has no such point.
  virtual RDxPoint2* GetStartPoint() const { return PointAt(0); }
  virtual RDxPoint2* GetEndPoint() const { return PointAt(points_.size() - 1); }
  virtual RDxPoint2* GetCenterPoint() const { return nullptr; }

  // False for a curve without ends: a circle, an ellipse, a periodic spline, an endless line.
  virtual bool IsBounded() const = 0;

  // The shape as it is now; never null, but not valid while the curve is degenerate.
  virtual std::unique_ptr<ZmGeCurve2d> AllocZmGeCurve2d() const = 0;
  bool IsDegenerate() const { return !AllocZmGeCurve2d()->isValid(); }

  // Whether the curve keeps its form when one of its points is dragged, taking the others along.
  virtual bool IsRigid() const { return false; }

  // Moves, turns, scales or mirrors what the points do not give; the caller sees to the points.
  virtual void TransformShape(const ZmGeMatrix2d&) {}

  // In a drawing: shown only while the sketch is edited.
  bool IsSketchOnlyVisible() const { return *sketchOnly_; }
  void SetSketchOnlyVisible(bool sketchOnly) { sketchOnly_.Set(sketchOnly); }

 protected:
  RDxCurve2(RDxPlanarSketch& sketch, RDxPoints2 points);

  RDxPoint2* PointAt(std::size_t index) const;

  // E_INVALIDARG for a shape that is degenerate or does not end on the curve's points.
  HRESULT Compute() override;

 private:
  RSeList<RDxPoint2*> points_{this};
  RSeField<bool> sketchOnly_{this};
};
