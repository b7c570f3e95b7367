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

using Solution = std::optional<ZmGeLine3d>;

Solution Along(const ZmGePoint3d& root, const ZmGeVector3d& direction) {
  return root.isFinite() && direction.isDirection() ? Solution(ZmGeLine3d(root, direction))
                                                    : std::nullopt;
}

Solution NormalTo(const ZmGeRoundSurface* surface, const ZmGePoint3d& point) {
  return surface ? Along(point, surface->normalNear(point)) : std::nullopt;
}

}  // namespace

Solution RDxLineCopyLine::Solve() const {
  return GetRefLine()->GetLine3();
}

Solution RDxPlanePlaneIntersectionLine::Solve() const {
  return GetRefPlane0()->GetPlane().intersection(GetRefPlane1()->GetPlane());
}

Solution RDxPointPointColinearLine::Solve() const {
  const ZmGePoint3d& root = GetRefPoint0()->GetPoint();
  return Along(root, GetRefPoint1()->GetPoint() - root);
}

Solution RDxSurfaceRevolutionAxisLine::Solve() const {
  const ZmGeRoundSurface* surface = RDxRoundShapeOf(*GetRefSurface());
  if (!surface || surface->isKindOf(ZmGeEntityKind::kSphere)) {
    return std::nullopt;
  }
  return surface->axis();
}

Solution RDxPointPlaneNormalLine::Solve() const {
  return Along(GetRefPoint()->GetPoint(), GetRefPlane()->GetPlane().normal());
}

Solution RDxPointSurfaceNormalLine::Solve() const {
  return NormalTo(RDxRoundShapeOf(*GetRefSurface()), GetRefPoint()->GetPoint());
}

Solution RDxPointSurfaceNormalLineEx::Solve() const {
  const ZmGePoint3d& point = GetRefPoint()->GetPoint();
  const std::vector<MIxFACE> faces = GetFaceSet()->GetFaces();
  const MIxFACE face = faces.empty() ? MIxFACE() : faces.front();
  return face.Plane() ? Along(point, face.Plane()->normal()) : NormalTo(face.RoundSurface(), point);
}

Solution RDxLinePlaneProjectLine::Solve() const {
  const ZmGeLine3d& line = GetRefLine()->GetLine3();
  const ZmGePlane& plane = GetRefPlane()->GetPlane();
  return Along(plane.nearestPoint(line.pointOnLine()),
               line.direction().orthoProject(plane.normal()));
}

Solution RDxPointLineNormalLine::Solve() const {
  const ZmGePoint3d& point = GetRefPoint()->GetPoint();
  return Along(point, GetRefLine()->GetLine3().nearestPoint(point) - point);
}

Solution RDxLoopNormalLine::Solve() const {
  return RDxAxisOf(*GetRefCurve());
}

Solution RDxNonParametricLine::Solve() const {
  return Along(line_.pointOnLine(), line_.direction());
}
