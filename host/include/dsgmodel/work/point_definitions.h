#pragma once

#include "dsgmodel/work/definition.h"

// On another point.
class KX_HOST_API RDxPointCopyPoint : public RDxDefinedBy<RDxPointConstraint, RDxPoint3> {
  RSE_OBJECT(RDxPointCopyPoint, RDxPointConstraint);

  using RDxDefinedBy::RDxDefinedBy;

  RDxPoint3* GetRefPoint() const { return Input<0>(); }

 private:
  Solution Solve() const override;
};

// Where three planes meet.
class KX_HOST_API RDxPlanePlanePlaneIntersectionPoint
    : public RDxDefinedBy<RDxPointConstraint, RDxPlane, RDxPlane, RDxPlane> {
  RSE_OBJECT(RDxPlanePlanePlaneIntersectionPoint, RDxPointConstraint);

  using RDxDefinedBy::RDxDefinedBy;

  RDxPlane* GetRefPlane0() const { return Input<0>(); }
  RDxPlane* GetRefPlane1() const { return Input<1>(); }
  RDxPlane* GetRefPlane2() const { return Input<2>(); }

 private:
  Solution Solve() const override;
};

// Where two curves meet; only lines are solved.
class KX_HOST_API RDxCurveCurveIntersectionPoint
    : public RDxDefinedBy<RDxPointConstraint, RDxCurve3, RDxCurve3> {
  RSE_OBJECT(RDxCurveCurveIntersectionPoint, RDxPointConstraint);

  using RDxDefinedBy::RDxDefinedBy;

  RDxCurve3* GetRefCurve0() const { return Input<0>(); }
  RDxCurve3* GetRefCurve1() const { return Input<1>(); }

 private:
  Solution Solve() const override;
};

// Where a curve passes through a surface: the first such place, or the one nearest to a point.
class KX_HOST_API RDxCurveSurfaceIntersectionPoint
    : public RDxDefinedBy<RDxPointConstraint, RDxCurve3, RDxSurface> {
  RSE_OBJECT(RDxCurveSurfaceIntersectionPoint, RDxPointConstraint);

  RDxCurveSurfaceIntersectionPoint(RDxCurve3* curve, RDxSurface* surface,
                                   const std::optional<ZmGePoint3d>& nearPoint)
      : RDxDefinedBy(curve, surface), nearPoint_(nearPoint) {}

  RDxCurve3* GetRefCurve() const { return Input<0>(); }
  RDxSurface* GetRefSurface() const { return Input<1>(); }

 private:
  Solution Solve() const override;

  const std::optional<ZmGePoint3d> nearPoint_;
};

// The centre of a circle or an ellipse.
class KX_HOST_API RDxLoopCenterPoint : public RDxDefinedBy<RDxPointConstraint, RDxCurve3> {
  RSE_OBJECT(RDxLoopCenterPoint, RDxPointConstraint);

  using RDxDefinedBy::RDxDefinedBy;

  RDxCurve3* GetRefCurve() const { return Input<0>(); }

 private:
  Solution Solve() const override;
};

// The centroid, by length, of an `RDxMatchedLoop` or an `RDxEdgeSet`.
class KX_HOST_API RDxLoopEdgesCenterPoint : public RDxDefinedBy<RDxPointConstraint, RDxNode> {
  RSE_OBJECT(RDxLoopEdgesCenterPoint, RDxPointConstraint);

  using RDxDefinedBy::RDxDefinedBy;

  RDxNode* GetRefEdges() const { return Input<0>(); }

 private:
  Solution Solve() const override;
};

// The centre of a torus.
class KX_HOST_API RDxTorusCenterPoint : public RDxDefinedBy<RDxPointConstraint, RDxSurface> {
  RSE_OBJECT(RDxTorusCenterPoint, RDxPointConstraint);

  using RDxDefinedBy::RDxDefinedBy;

  RDxSurface* GetRefTorus() const { return Input<0>(); }

 private:
  Solution Solve() const override;
};

// The centre of a sphere.
class KX_HOST_API RDxSphereCenterPoint : public RDxDefinedBy<RDxPointConstraint, RDxSurface> {
  RSE_OBJECT(RDxSphereCenterPoint, RDxPointConstraint);

  using RDxDefinedBy::RDxDefinedBy;

  RDxSurface* GetRefSphere() const { return Input<0>(); }

 private:
  Solution Solve() const override;
};

// Fixed in the space of its component.
class KX_HOST_API RDxNonParametricPoint : public RDxPointConstraint {
  RSE_OBJECT(RDxNonParametricPoint, RDxPointConstraint);

  explicit RDxNonParametricPoint(const ZmGePoint3d& point) : point_(point) {}

 private:
  Solution Solve() const override;

  const ZmGePoint3d point_;
};
