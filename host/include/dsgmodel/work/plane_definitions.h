#pragma once

#include "dsgmodel/work/definition.h"
#include "paramcore/parameters/real.h"

// Through three points, its X axis from the first to the second.
class KX_HOST_API RDxPointPointPointCoplanarPlane
    : public RDxDefinedBy<RDxPlaneConstraint, RDxPoint3, RDxPoint3, RDxPoint3> {
  RSE_OBJECT(RDxPointPointPointCoplanarPlane, RDxPlaneConstraint);

  using RDxDefinedBy::RDxDefinedBy;

  RDxPoint3* GetRefPoint0() const { return Input<0>(); }
  RDxPoint3* GetRefPoint1() const { return Input<1>(); }
  RDxPoint3* GetRefPoint2() const { return Input<2>(); }

 private:
  Solution Solve() const override;
};

// Through two lines that meet or are parallel.
class KX_HOST_API RDxLineLineCoplanarPlane
    : public RDxDefinedBy<RDxPlaneConstraint, RDxLine3, RDxLine3> {
  RSE_OBJECT(RDxLineLineCoplanarPlane, RDxPlaneConstraint);

  using RDxDefinedBy::RDxDefinedBy;

  RDxLine3* GetRefLine0() const { return Input<0>(); }
  RDxLine3* GetRefLine1() const { return Input<1>(); }

 private:
  Solution Solve() const override;
};

// Through a point, normal to a line.
class KX_HOST_API RDxPointLineNormalPlane
    : public RDxDefinedBy<RDxPlaneConstraint, RDxPoint3, RDxLine3> {
  RSE_OBJECT(RDxPointLineNormalPlane, RDxPlaneConstraint);

  using RDxDefinedBy::RDxDefinedBy;

  RDxPoint3* GetRefPoint() const { return Input<0>(); }
  RDxLine3* GetRefLine() const { return Input<1>(); }

 private:
  Solution Solve() const override;
};

// Through a point, normal to a curve where that is nearest to the point.
class KX_HOST_API RDxPointCurveNormalPlane
    : public RDxDefinedBy<RDxPlaneConstraint, RDxPoint3, RDxCurve3> {
  RSE_OBJECT(RDxPointCurveNormalPlane, RDxPlaneConstraint);

  using RDxDefinedBy::RDxDefinedBy;

  RDxPoint3* GetRefPoint() const { return Input<0>(); }
  RDxCurve3* GetRefCurve() const { return Input<1>(); }

 private:
  Solution Solve() const override;
};

// Through a point, parallel to a plane.
class KX_HOST_API RDxPointPlaneParallelPlane
    : public RDxDefinedBy<RDxPlaneConstraint, RDxPoint3, RDxPlane> {
  RSE_OBJECT(RDxPointPlaneParallelPlane, RDxPlaneConstraint);

  using RDxDefinedBy::RDxDefinedBy;

  RDxPoint3* GetRefPoint() const { return Input<0>(); }
  RDxPlane* GetRefPlane() const { return Input<1>(); }

 private:
  Solution Solve() const override;
};

// Through a line that is parallel to a plane, turned about it from that plane.
class KX_HOST_API RDxLinePlaneAnglePlane
    : public RDxDefinedBy<RDxPlaneConstraint, RDxLine3, RDxPlane, RDxReal> {
  RSE_OBJECT(RDxLinePlaneAnglePlane, RDxPlaneConstraint);

  using RDxDefinedBy::RDxDefinedBy;

  RDxLine3* GetRefLine() const { return Input<0>(); }
  RDxPlane* GetRefPlane() const { return Input<1>(); }
  RDxReal* GetAngle() const { return Input<2>(); }

 private:
  Solution Solve() const override;
};

// At a distance along the normal of a plane.
class KX_HOST_API RDxPlaneOffsetPlane : public RDxDefinedBy<RDxPlaneConstraint, RDxPlane, RDxReal> {
  RSE_OBJECT(RDxPlaneOffsetPlane, RDxPlaneConstraint);

  using RDxDefinedBy::RDxDefinedBy;

  RDxPlane* GetRefPlane() const { return Input<0>(); }
  RDxReal* GetOffset() const { return Input<1>(); }

 private:
  Solution Solve() const override;
};

// Touching a round surface at a point that lies on it.
class KX_HOST_API RDxPointSurfaceTangentPlane
    : public RDxDefinedBy<RDxPlaneConstraint, RDxPoint3, RDxSurface> {
  RSE_OBJECT(RDxPointSurfaceTangentPlane, RDxPlaneConstraint);

  using RDxDefinedBy::RDxDefinedBy;

  RDxPoint3* GetRefPoint() const { return Input<0>(); }
  RDxSurface* GetRefSurface() const { return Input<1>(); }

 private:
  Solution Solve() const override;
};

// Through a line, touching a round surface; of two such planes, the one nearer to a point.
class KX_HOST_API RDxLineSurfaceTangentPlane
    : public RDxDefinedBy<RDxPlaneConstraint, RDxLine3, RDxSurface> {
  RSE_OBJECT(RDxLineSurfaceTangentPlane, RDxPlaneConstraint);

  RDxLineSurfaceTangentPlane(RDxLine3* line, RDxSurface* surface, const ZmGePoint3d& nearPoint)
      : RDxDefinedBy(line, surface), nearPoint_(nearPoint) {}

  RDxLine3* GetRefLine() const { return Input<0>(); }
  RDxSurface* GetRefSurface() const { return Input<1>(); }
  const ZmGePoint3d& GetNearPoint3d() const { return nearPoint_; }

 private:
  Solution Solve() const override;

  const ZmGePoint3d nearPoint_;
};

// Parallel to a plane, touching a round surface; of two such planes, the one nearer to a point.
class KX_HOST_API RDxPlaneParallelSurfaceTangentPlane
    : public RDxDefinedBy<RDxPlaneConstraint, RDxPlane, RDxSurface> {
  RSE_OBJECT(RDxPlaneParallelSurfaceTangentPlane, RDxPlaneConstraint);

  RDxPlaneParallelSurfaceTangentPlane(RDxPlane* plane, RDxSurface* surface,
                                      const ZmGePoint3d& nearPoint)
      : RDxDefinedBy(plane, surface), nearPoint_(nearPoint) {}

  RDxPlane* GetRefPlane() const { return Input<0>(); }
  RDxSurface* GetRefSurface() const { return Input<1>(); }
  const ZmGePoint3d& GetNearPoint3d() const { return nearPoint_; }

 private:
  Solution Solve() const override;

  const ZmGePoint3d nearPoint_;
};

// Midway between two planes. Where they meet, a point may choose the nearer bisector.
class KX_HOST_API RDxPlanePlaneBisectingPlane
    : public RDxDefinedBy<RDxPlaneConstraint, RDxPlane, RDxPlane> {
  RSE_OBJECT(RDxPlanePlaneBisectingPlane, RDxPlaneConstraint);

  RDxPlanePlaneBisectingPlane(RDxPlane* first, RDxPlane* second,
                              const std::optional<ZmGePoint3d>& nearPoint)
      : RDxDefinedBy(first, second), nearPoint_(nearPoint) {}

  RDxPlane* GetRefPlane0() const { return Input<0>(); }
  RDxPlane* GetRefPlane1() const { return Input<1>(); }

 private:
  Solution Solve() const override;

  const std::optional<ZmGePoint3d> nearPoint_;
};

// The plane of the circle that runs through a torus.
class KX_HOST_API RDxTorusMidPlane : public RDxDefinedBy<RDxPlaneConstraint, RDxSurface> {
  RSE_OBJECT(RDxTorusMidPlane, RDxPlaneConstraint);

  using RDxDefinedBy::RDxDefinedBy;

  RDxSurface* GetRefTorus() const { return Input<0>(); }

 private:
  Solution Solve() const override;
};

// Fixed in the space of its component.
class KX_HOST_API RDxDeferToParentPlaneConstraint : public RDxPlaneConstraint {
  RSE_OBJECT(RDxDeferToParentPlaneConstraint, RDxPlaneConstraint);

  explicit RDxDeferToParentPlaneConstraint(const ZmGePlane& plane) : plane_(plane) {}

 private:
  Solution Solve() const override;

  const ZmGePlane plane_;
};
