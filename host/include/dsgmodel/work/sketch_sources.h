#pragma once

#include "dsgmodel/sketch/sketch.h"
#include "dsgmodel/sketch/views.h"
#include "dsgmodel/work/definition.h"

// Definitions that bring a 2D sketch, or its geometry, into the space of the component.

// The plane of a sketch.
class KX_HOST_API RDxNormalTransformPlane
    : public RDxDefinedBy<RDxPlaneConstraint, RDxPlanarSketch> {
  RSE_OBJECT(RDxNormalTransformPlane, RDxPlaneConstraint);

  using RDxDefinedBy::RDxDefinedBy;

  RDxPlanarSketch* GetSketch() const { return Input<0>(); }

 private:
  Solution Solve() const override;
};

// A curve of a sketch. Only a line has a value to pass on; any other is read from here.
class KX_HOST_API RDxSketchCurve : public RDxWorkDefinition {
  RSE_OBJECT(RDxSketchCurve, RDxWorkDefinition);

  explicit RDxSketchCurve(const RDxICurve2& curve);

  const RDxSketchOccGeom& GetRefCurve2() const { return curve_.GetSketchOccGeom(); }

 private:
  HRESULT Compute() override;

  const RDxICurve2 curve_;
};

// A point of a sketch.
class KX_HOST_API RDxSketchPoint : public RDxPointConstraint {
  RSE_OBJECT(RDxSketchPoint, RDxPointConstraint);

  explicit RDxSketchPoint(const RDxIPoint2& point);

  const RDxSketchOccGeom& GetRefPoint2() const { return point_.GetSketchOccGeom(); }

 private:
  Solution Solve() const override { return point_.GetPosition3d(); }

  const RDxIPoint2 point_;
};

// The point halfway along a curve of a sketch.
class KX_HOST_API RDxSketchMidpoint : public RDxPointConstraint {
  RSE_OBJECT(RDxSketchMidpoint, RDxPointConstraint);

  explicit RDxSketchMidpoint(const RDxICurve2& curve);

  const RDxSketchOccGeom& GetRefCurve2() const { return curve_.GetSketchOccGeom(); }

 private:
  Solution Solve() const override;

  const RDxICurve2 curve_;
};
