/*
 * Solves work points from intersections, centres and copies of other geometry. A Solve returns
 * nullopt where its inputs meet nowhere or have no centre. PiercingsOf, EdgesOf and CenterOf first
 * sort out which kind of input is at hand, since a reference may stand for a line, a sketch curve
 * or an edge of a body. Where a curve pierces a surface more than once, the stored near point
 * chooses.
 */
#include "dsgmodel/work/point_definitions.h"

#include <algorithm>

#include "dsgmodel/topology.h"
#include "dsgmodel/topology_sets.h"
#include "dsgmodel/work/shapes.h"
#include "geomlib/numerics.h"
#include "geomlibx/piercings.h"

RSE_DEFINE_OBJECT(RDxPointCopyPoint);
RSE_DEFINE_OBJECT(RDxPlanePlanePlaneIntersectionPoint);
RSE_DEFINE_OBJECT(RDxCurveCurveIntersectionPoint);
RSE_DEFINE_OBJECT(RDxCurveSurfaceIntersectionPoint);
RSE_DEFINE_OBJECT(RDxLoopCenterPoint);
RSE_DEFINE_OBJECT(RDxLoopEdgesCenterPoint);
RSE_DEFINE_OBJECT(RDxTorusCenterPoint);
RSE_DEFINE_OBJECT(RDxSphereCenterPoint);
RSE_DEFINE_OBJECT(RDxNonParametricPoint);

namespace {

using PointSolution = std::optional<ZmGePoint3d>;
using Points = std::vector<ZmGePoint3d>;

// Handles a line with a plane, a line with a round surface, and another curve with a plane. A
// curve that is not a line gives no points on a surface that is not a plane.
Points PiercingsOf(const RDxCurve3& curve, const RDxSurface& surface) {
  const auto* line = KxMetaCast<RDxLine3>(&curve);
  const auto* plane = KxMetaCast<RDxPlane>(&surface);
  if (line && plane) {
    const PointSolution point = plane->GetPlane().intersection(line->GetLine3());
    return point ? Points{*point} : Points();
  }
  if (line) {
    const ZmGeRoundSurface* shape = RDxRoundShapeOf(surface);
    return shape ? ZmGePiercings(line->GetLine3(), *shape) : Points();
  }
  const std::unique_ptr<ZmGeCurve3d> shape = RDxShapeOf(curve);
  return shape && plane ? ZmGePiercings(*shape, plane->GetPlane()) : Points();
}

std::vector<MIxEDGE> EdgesOf(const RDxNode& source) {
  if (const auto* set = KxMetaCast<RDxEdgeSet>(&source)) {
    return set->GetEdges();
  }
  const auto* matched = KxMetaCast<RDxMatchedLoop>(&source);
  const std::vector<MIxLOOP> loops = matched ? matched->GetLoops() : std::vector<MIxLOOP>();
  // A match that yields several loops does not say which one is meant, so it counts as no edges.
  return loops.size() == 1 ? loops.front().Related<MIxEDGE>() : std::vector<MIxEDGE>();
}

// The surface must be of the very form asked for; a torus does not pass as a sphere.
template <class Form>
PointSolution CenterOf(const RDxSurface& surface) {
  const Form* shape = RDxRoundShapeAs<Form>(surface);
  return shape ? PointSolution(shape->center()) : std::nullopt;
}

}  // namespace

PointSolution RDxPointCopyPoint::Solve() const {
  return GetRefPoint()->GetPoint();
}

// Fails in two steps: the first two planes may share no line, or that line may not meet the third
// plane in a point.
PointSolution RDxPlanePlanePlaneIntersectionPoint::Solve() const {
  const auto line = GetRefPlane0()->GetPlane().intersection(GetRefPlane1()->GetPlane());
  return line ? GetRefPlane2()->GetPlane().intersection(*line) : std::nullopt;
}

PointSolution RDxCurveCurveIntersectionPoint::Solve() const {
  const auto* first = KxMetaCast<RDxLine3>(GetRefCurve0());
  const auto* second = KxMetaCast<RDxLine3>(GetRefCurve1());
  return first && second ? first->GetLine3().intersection(second->GetLine3()) : std::nullopt;
}

PointSolution RDxCurveSurfaceIntersectionPoint::Solve() const {
  const Points points = PiercingsOf(*GetRefCurve(), *GetRefSurface());
  if (points.empty()) {
    return std::nullopt;
  }
  // Without a near point the first piercing is its own target at distance 0, so it is the one
  // returned.
  const ZmGePoint3d wanted = nearPoint_.value_or(points.front());
  return std::ranges::min(points, {},
                          [&](const ZmGePoint3d& point) { return point.distanceTo(wanted); });
}

PointSolution RDxLoopCenterPoint::Solve() const {
  // RDxAxisOf roots its line at the centre of the conic, and this relies on it: another root on
  // the same axis would move the point.
  const std::optional<ZmGeLine3d> axis = RDxAxisOf(*GetRefCurve());
  return axis ? PointSolution(axis->pointOnLine()) : std::nullopt;
}

// The centre is the mean position weighted by length. Straight edges from x = 0 to 2 and from 2 to
// 6 have centres 1 and 4, so the result is (2*1 + 4*4) / 6 = 3, not 2.5.
PointSolution RDxLoopEdgesCenterPoint::Solve() const {
  double length = 0;
  ZmGeVector3d moment;
  for (const MIxEDGE& edge : EdgesOf(*GetRefEdges())) {
    // A placeholder has no curve to find the centre of.
    if (!edge.Curve()) {
      return std::nullopt;
    }
    const ZmGeCurve3d& curve = *edge.Curve();
    // Weighting by speed turns an integral over the parameter into one over length, so the way a
    // curve is parametrized does not shift the centre.
    const auto speedAt = [&](double param) { return curve.derivativeAt(param).length(); };
    for (const ZmGeInterval& piece : curve.gentlePieces()) {
      length += Integrate(piece, speedAt);
      moment += Integrate(
          piece, [&](double param) { return curve.pointAt(param).fromOrigin() * speedAt(param); });
    }
  }
  // With no edges the length is still 0, and the division must not be reached.
  return ZmGeIsSize(length) ? PointSolution(ZmGePoint3d::kOrigin + moment / length) : std::nullopt;
}

PointSolution RDxTorusCenterPoint::Solve() const {
  return CenterOf<ZmGeTorus>(*GetRefTorus());
}

PointSolution RDxSphereCenterPoint::Solve() const {
  return CenterOf<ZmGeSphere>(*GetRefSphere());
}

PointSolution RDxNonParametricPoint::Solve() const {
  return point_.isFinite() ? PointSolution(point_) : std::nullopt;
}
