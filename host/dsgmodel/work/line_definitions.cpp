/*
 * Solves work axes from the points, lines, planes, curves and surfaces they refer to. A Solve
 * reads its inputs afresh and returns a line, or nullopt where they fix none. Definitions that put
 * a root and a direction together pass through Along, which turns a degenerate pair into no
 * solution; the others hand on what the geometry library or the shape helpers find.
 */
#include "dsgmodel/work/line_definitions.h"

#include "dsgmodel/work/shapes.h"

RSE_DEFINE_OBJECT(RDxLineCopyLine);
RSE_DEFINE_OBJECT(RDxPlanePlaneIntersectionLine);
RSE_DEFINE_OBJECT(RDxPointPointColinearLine);
RSE_DEFINE_OBJECT(RDxSurfaceRevolutionAxisLine);
RSE_DEFINE_OBJECT(RDxPointPlaneNormalLine);
RSE_DEFINE_OBJECT(RDxPointSurfaceNormalLine);
RSE_DEFINE_OBJECT(RDxPointSurfaceNormalLineEx);
RSE_DEFINE_OBJECT(RDxLinePlaneProjectLine);
RSE_DEFINE_OBJECT(RDxPointLineNormalLine);
RSE_DEFINE_OBJECT(RDxLoopNormalLine);
RSE_DEFINE_OBJECT(RDxNonParametricLine);

namespace {

using AxisSolution = std::optional<ZmGeLine3d>;

// Callers may pass raw differences and projections: a vector that vanished is no direction and
// ends here as no solution.
AxisSolution Along(const ZmGePoint3d& root, const ZmGeVector3d& direction) {
  return root.isFinite() && direction.isDirection() ? AxisSolution(ZmGeLine3d(root, direction))
                                                    : std::nullopt;
}

AxisSolution NormalTo(const ZmGeRoundSurface* surface, const ZmGePoint3d& point) {
  return surface ? Along(point, surface->normalNear(point)) : std::nullopt;
}

}  // namespace

AxisSolution RDxLineCopyLine::Solve() const {
  return GetRefLine()->GetLine3();
}

AxisSolution RDxPlanePlaneIntersectionLine::Solve() const {
  return GetRefPlane0()->GetPlane().intersection(GetRefPlane1()->GetPlane());
}

// The line points from the first point to the second: (1,0,0) and (4,0,0) give +X, swapped they
// give -X. Coinciding points leave a zero vector, which Along refuses.
AxisSolution RDxPointPointColinearLine::Solve() const {
  const ZmGePoint3d& root = GetRefPoint0()->GetPoint();
  return Along(root, GetRefPoint1()->GetPoint() - root);
}

AxisSolution RDxSurfaceRevolutionAxisLine::Solve() const {
  const ZmGeRoundSurface* surface = RDxRoundShapeOf(*GetRefSurface());
  // Any line through a sphere's centre is an axis of it, so none can be chosen.
  if (!surface || surface->isKindOf(ZmGeEntityKind::kSphere)) {
    return std::nullopt;
  }
  return surface->axis();
}

AxisSolution RDxPointPlaneNormalLine::Solve() const {
  return Along(GetRefPoint()->GetPoint(), GetRefPlane()->GetPlane().normal());
}

AxisSolution RDxPointSurfaceNormalLine::Solve() const {
  return NormalTo(RDxRoundShapeOf(*GetRefSurface()), GetRefPoint()->GetPoint());
}

AxisSolution RDxPointSurfaceNormalLineEx::Solve() const {
  const ZmGePoint3d& point = GetRefPoint()->GetPoint();
  const std::vector<MIxFACE> faces = GetFaceSet()->GetFaces();
  const MIxFACE face = faces.empty() ? MIxFACE() : faces.front();
  return face.Plane() ? Along(point, face.Plane()->normal()) : NormalTo(face.RoundSurface(), point);
}

// Root and direction are projected separately. On the XY plane the direction (1,0,1) becomes +X,
// while a line along Z shrinks to a point and has no solution.
AxisSolution RDxLinePlaneProjectLine::Solve() const {
  const ZmGeLine3d& line = GetRefLine()->GetLine3();
  const ZmGePlane& plane = GetRefPlane()->GetPlane();
  return Along(plane.nearestPoint(line.pointOnLine()),
               line.direction().orthoProject(plane.normal()));
}

// Runs from the point to its foot on the line. A point already on the line is its own foot, which
// leaves no direction.
AxisSolution RDxPointLineNormalLine::Solve() const {
  const ZmGePoint3d& point = GetRefPoint()->GetPoint();
  return Along(point, GetRefLine()->GetLine3().nearestPoint(point) - point);
}

AxisSolution RDxLoopNormalLine::Solve() const {
  return RDxAxisOf(*GetRefCurve());
}

AxisSolution RDxNonParametricLine::Solve() const {
  return Along(line_.pointOnLine(), line_.direction());
}
