/*
 * Solves work planes from points, lines, curves, surfaces and other planes. A Solve reads its
 * inputs and returns a plane, or nullopt where they fix none or are degenerate. Spanned and
 * NormalTo check the directions before a plane is built from them, while Through leaves that to
 * its callers. Where several planes fit, as with tangent and bisecting planes, NearestOf picks by
 * the stored near point.
 */
#include "dsgmodel/work/plane_definitions.h"

#include <algorithm>
#include <cmath>

#include "dsgmodel/work/shapes.h"
#include "geomlibx/tangent_planes.h"

RSE_DEFINE_OBJECT(RDxPointPointPointCoplanarPlane);
RSE_DEFINE_OBJECT(RDxLineLineCoplanarPlane);
RSE_DEFINE_OBJECT(RDxPointLineNormalPlane);
RSE_DEFINE_OBJECT(RDxPointCurveNormalPlane);
RSE_DEFINE_OBJECT(RDxPointPlaneParallelPlane);
RSE_DEFINE_OBJECT(RDxLinePlaneAnglePlane);
RSE_DEFINE_OBJECT(RDxPlaneOffsetPlane);
RSE_DEFINE_OBJECT(RDxPointSurfaceTangentPlane);
RSE_DEFINE_OBJECT(RDxLineSurfaceTangentPlane);
RSE_DEFINE_OBJECT(RDxPlaneParallelSurfaceTangentPlane);
RSE_DEFINE_OBJECT(RDxPlanePlaneBisectingPlane);
RSE_DEFINE_OBJECT(RDxTorusMidPlane);
RSE_DEFINE_OBJECT(RDxDeferToParentPlaneConstraint);

namespace {

using PlaneSolution = std::optional<ZmGePlane>;

// How far from a surface a point that was computed to lie on it may be.
constexpr double kOnSurface = 1e-7;

// Two directions fix a plane when neither vanishes and they are not parallel. Points on one line,
// such as (0,0,0), (1,0,0) and (2,0,0), fail here.
PlaneSolution Spanned(const ZmGePoint3d& root, const ZmGeVector3d& first,
                      const ZmGeVector3d& second) {
  if (!first.isDirection() || !second.isDirection() || first.isParallelTo(second)) {
    return std::nullopt;
  }
  return ZmGePlane(root, first, second);
}

PlaneSolution NormalTo(const ZmGePoint3d& root, const ZmGeVector3d& normal) {
  return normal.isDirection() ? PlaneSolution(ZmGePlane(root, normal)) : std::nullopt;
}

// Height is compared without its sign, so the side of the plane does not matter. On a tie the
// earlier plane wins, and an empty list gives no solution.
PlaneSolution NearestOf(const std::vector<ZmGePlane>& planes, const ZmGePoint3d& point) {
  const auto nearest = std::ranges::min_element(
      planes, {}, [&](const ZmGePlane& plane) { return std::abs(plane.heightOf(point)); });
  return nearest == planes.end() ? std::nullopt : PlaneSolution(*nearest);
}

// The guide is a line or a plane. It can leave several candidates: a cylinder has two tangent
// planes parallel to a plane along its axis, and nearPoint decides between them.
template <class Guide>
PlaneSolution TangentTo(const RDxSurface& surface, const Guide& guide,
                        const ZmGePoint3d& nearPoint) {
  const ZmGeRoundSurface* shape = RDxRoundShapeOf(surface);
  return shape ? NearestOf(ZmGeTangentPlanes(*shape, guide), nearPoint) : std::nullopt;
}

// The normal must be perpendicular to the line and not zero. For a line along X and the normal Z
// the second axis is Z x X = Y, and X x Y gives Z back.
ZmGePlane Through(const ZmGeLine3d& line, const ZmGeVector3d& normal) {
  return {line.pointOnLine(), line.direction(), normal.cross(line.direction())};
}

}  // namespace

PlaneSolution RDxPointPointPointCoplanarPlane::Solve() const {
  const ZmGePoint3d& root = GetRefPoint0()->GetPoint();
  return Spanned(root, GetRefPoint1()->GetPoint() - root, GetRefPoint2()->GetPoint() - root);
}

PlaneSolution RDxLineLineCoplanarPlane::Solve() const {
  const ZmGeLine3d& first = GetRefLine0()->GetLine3();
  const ZmGeLine3d& second = GetRefLine1()->GetLine3();
  // Parallel directions span nothing, so the step from one line to the other serves as second
  // direction; for coinciding lines that fails as well. Lines that are not parallel must cross, so
  // skew ones have no solution.
  if (first.direction().isParallelTo(second.direction())) {
    return Spanned(first.pointOnLine(), first.direction(),
                   second.pointOnLine() - first.pointOnLine());
  }
  const std::optional<ZmGePoint3d> crossing = first.intersection(second);
  return crossing ? Spanned(*crossing, first.direction(), second.direction()) : std::nullopt;
}

PlaneSolution RDxPointLineNormalPlane::Solve() const {
  return NormalTo(GetRefPoint()->GetPoint(), GetRefLine()->GetDirection());
}

// The point need not lie on the curve: the tangent is taken at the nearest place on it, but the
// plane passes through the point itself.
PlaneSolution RDxPointCurveNormalPlane::Solve() const {
  const ZmGePoint3d& point = GetRefPoint()->GetPoint();
  const std::unique_ptr<ZmGeCurve3d> curve = RDxShapeOf(*GetRefCurve());
  return curve ? NormalTo(point, curve->derivativeAt(curve->nearestParam(point))) : std::nullopt;
}

PlaneSolution RDxPointPlaneParallelPlane::Solve() const {
  const ZmGePlane& plane = GetRefPlane()->GetPlane();
  return ZmGePlane(GetRefPoint()->GetPoint(), plane.xAxis(), plane.yAxis());
}

PlaneSolution RDxLinePlaneAnglePlane::Solve() const {
  const ZmGeLine3d& line = GetRefLine()->GetLine3();
  const ZmGeVector3d normal = GetRefPlane()->GetPlane().normal();
  // A line that is not parallel to the plane cannot lie in a plane at a free angle to it. For a
  // line along X on the XY plane, a quarter turn takes the normal from Z to -Y.
  if (!line.direction().isPerpendicularTo(normal)) {
    return std::nullopt;
  }
  return Through(line, ZmGeMatrix3d::rotation(GetAngle()->GetValue(), line.direction()) * normal);
}

PlaneSolution RDxPlaneOffsetPlane::Solve() const {
  const ZmGePlane plane = GetRefPlane()->GetPlane().offsetBy(GetOffset()->GetValue());
  return plane.isValid() ? PlaneSolution(plane) : std::nullopt;
}

PlaneSolution RDxPointSurfaceTangentPlane::Solve() const {
  const ZmGePoint3d& point = GetRefPoint()->GetPoint();
  const ZmGeRoundSurface* surface = RDxRoundShapeOf(*GetRefSurface());
  // Away from the surface, a plane through the point with this normal would not touch it.
  if (!surface || std::abs(surface->heightOf(point)) > kOnSurface) {
    return std::nullopt;
  }
  return NormalTo(point, surface->normalNear(point));
}

PlaneSolution RDxLineSurfaceTangentPlane::Solve() const {
  return TangentTo(*GetRefSurface(), GetRefLine()->GetLine3(), nearPoint_);
}

PlaneSolution RDxPlaneParallelSurfaceTangentPlane::Solve() const {
  return TangentTo(*GetRefSurface(), GetRefPlane()->GetPlane(), nearPoint_);
}

PlaneSolution RDxPlanePlaneBisectingPlane::Solve() const {
  const ZmGePlane& first = GetRefPlane0()->GetPlane();
  const ZmGePlane& second = GetRefPlane1()->GetPlane();
  const std::optional<ZmGeLine3d> hinge = first.intersection(second);
  // Parallel planes have no common line, and the answer lies halfway: with the second plane at
  // height 10 over the first, the offset is 5.
  if (!hinge) {
    return first.offsetBy(first.heightOf(second.pointOnPlane()) / 2);
  }
  // Sum and difference of two unit normals are perpendicular to each other and to the hinge, so
  // they give both bisecting planes. Normals Z and X give (-1,0,1) and (1,0,1). Without a near
  // point the difference is used.
  const ZmGePlane between = Through(*hinge, first.normal() - second.normal());
  const ZmGePlane across = Through(*hinge, first.normal() + second.normal());
  return nearPoint_ ? NearestOf({between, across}, *nearPoint_) : between;
}

PlaneSolution RDxTorusMidPlane::Solve() const {
  const auto* torus = RDxRoundShapeAs<ZmGeTorus>(*GetRefTorus());
  return torus ? NormalTo(torus->center(), torus->axisOfSymmetry()) : std::nullopt;
}

PlaneSolution RDxDeferToParentPlaneConstraint::Solve() const {
  return plane_.isValid() ? PlaneSolution(plane_) : std::nullopt;
}
