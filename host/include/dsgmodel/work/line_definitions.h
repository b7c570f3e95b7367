#pragma once

#include "dsgmodel/topology_sets.h"
#include "dsgmodel/work/definition.h"

// Along another line.
class KX_HOST_API RDxLineCopyLine : public RDxDefinedBy<RDxLineConstraint, RDxLine3> {
  RSE_OBJECT(RDxLineCopyLine, RDxLineConstraint);

  using RDxDefinedBy::RDxDefinedBy;

  RDxLine3* GetRefLine() const { return Input<0>(); }

 private:
  Solution Solve() const override;
};

// Where two planes meet.
class KX_HOST_API RDxPlanePlaneIntersectionLine
    : public RDxDefinedBy<RDxLineConstraint, RDxPlane, RDxPlane> {
  RSE_OBJECT(RDxPlanePlaneIntersectionLine, RDxLineConstraint);

  using RDxDefinedBy::RDxDefinedBy;

  RDxPlane* GetRefPlane0() const { return Input<0>(); }
  RDxPlane* GetRefPlane1() const { return Input<1>(); }

 private:
  Solution Solve() const override;
};

// From one point through another.
class KX_HOST_API RDxPointPointColinearLine
    : public RDxDefinedBy<RDxLineConstraint, RDxPoint3, RDxPoint3> {
  RSE_OBJECT(RDxPointPointColinearLine, RDxLineConstraint);

  using RDxDefinedBy::RDxDefinedBy;

  RDxPoint3* GetRefPoint0() const { return Input<0>(); }
  RDxPoint3* GetRefPoint1() const { return Input<1>(); }

 private:
  Solution Solve() const override;
};

// The axis of a cylinder, a cone or a torus.
class KX_HOST_API RDxSurfaceRevolutionAxisLine
    : public RDxDefinedBy<RDxLineConstraint, RDxSurface> {
  RSE_OBJECT(RDxSurfaceRevolutionAxisLine, RDxLineConstraint);

  using RDxDefinedBy::RDxDefinedBy;

  RDxSurface* GetRefSurface() const { return Input<0>(); }

 private:
  Solution Solve() const override;
};

// Through a point, normal to a plane.
class KX_HOST_API RDxPointPlaneNormalLine
    : public RDxDefinedBy<RDxLineConstraint, RDxPoint3, RDxPlane> {
  RSE_OBJECT(RDxPointPlaneNormalLine, RDxLineConstraint);

  using RDxDefinedBy::RDxDefinedBy;

  RDxPoint3* GetRefPoint() const { return Input<0>(); }
  RDxPlane* GetRefPlane() const { return Input<1>(); }

 private:
  Solution Solve() const override;
};

// Through a point, normal to a round surface.
class KX_HOST_API RDxPointSurfaceNormalLine
    : public RDxDefinedBy<RDxLineConstraint, RDxPoint3, RDxSurface> {
  RSE_OBJECT(RDxPointSurfaceNormalLine, RDxLineConstraint);

  using RDxDefinedBy::RDxDefinedBy;

  RDxPoint3* GetRefPoint() const { return Input<0>(); }
  RDxSurface* GetRefSurface() const { return Input<1>(); }

 private:
  Solution Solve() const override;
};

// Through a point, normal to the first face of a set.
class KX_HOST_API RDxPointSurfaceNormalLineEx
    : public RDxDefinedBy<RDxLineConstraint, RDxPoint3, RDxFaceSet> {
  RSE_OBJECT(RDxPointSurfaceNormalLineEx, RDxLineConstraint);

  using RDxDefinedBy::RDxDefinedBy;

  RDxPoint3* GetRefPoint() const { return Input<0>(); }
  RDxFaceSet* GetFaceSet() const { return Input<1>(); }

 private:
  Solution Solve() const override;
};

// The projection of a line on a plane.
class KX_HOST_API RDxLinePlaneProjectLine
    : public RDxDefinedBy<RDxLineConstraint, RDxLine3, RDxPlane> {
  RSE_OBJECT(RDxLinePlaneProjectLine, RDxLineConstraint);

  using RDxDefinedBy::RDxDefinedBy;

  RDxLine3* GetRefLine() const { return Input<0>(); }
  RDxPlane* GetRefPlane() const { return Input<1>(); }

 private:
  Solution Solve() const override;
};

// The perpendicular from a point to a line.
class KX_HOST_API RDxPointLineNormalLine
    : public RDxDefinedBy<RDxLineConstraint, RDxPoint3, RDxLine3> {
  RSE_OBJECT(RDxPointLineNormalLine, RDxLineConstraint);

  using RDxDefinedBy::RDxDefinedBy;

  RDxPoint3* GetRefPoint() const { return Input<0>(); }
  RDxLine3* GetRefLine() const { return Input<1>(); }

 private:
  Solution Solve() const override;
};

// Through the centre of a circle or an ellipse, normal to its plane.
class KX_HOST_API RDxLoopNormalLine : public RDxDefinedBy<RDxLineConstraint, RDxCurve3> {
  RSE_OBJECT(RDxLoopNormalLine, RDxLineConstraint);

  using RDxDefinedBy::RDxDefinedBy;

  RDxCurve3* GetRefCurve() const { return Input<0>(); }

 private:
  Solution Solve() const override;
};

// Fixed in the space of its component.
class KX_HOST_API RDxNonParametricLine : public RDxLineConstraint {
  RSE_OBJECT(RDxNonParametricLine, RDxLineConstraint);

  explicit RDxNonParametricLine(const ZmGeLine3d& line) : line_(line) {}

 private:
  Solution Solve() const override;

  const ZmGeLine3d line_;
};
