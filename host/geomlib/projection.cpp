/*
 * Carries curves from the plane into space and back, the way back being a view along z. Lines and
 * conic arcs are rebuilt from their own data, and whatever is left is taken as a spline whose
 * poles are moved one by one. Flattening can change the kind of a curve, and gives null when the
 * flat curve is not valid.
 */
#include "geomlib/projection.h"

#include "geomlib/circ_arc.h"
#include "geomlib/ellip_arc.h"
#include "geomlib/line_seg.h"
#include "geomlib/nurb_curve.h"
#include "geomlib/plane.h"

namespace {

// Moving the poles moves the whole spline, because lifting and flattening are linear; degree,
// knots and weights carry over as they are. The reference cast throws for a curve that is not a
// spline, so callers must deal with the other kinds first.
template <int To, int From, class MovePole>
std::unique_ptr<ZmGeCurve<To>> WithMovedPoles(const ZmGeCurve<From>& spline, MovePole move) {
  const auto& from = dynamic_cast<const ZmGeNurbCurve<From>&>(spline).getDefinitionData();
  ZmGeNurbDefinition<To> to{from.degree, {}, from.knots, from.weights, from.periodic};
  for (const ZmGePoint<From>& pole : from.poles) {
    to.poles.push_back(move(pole));
  }
  return std::make_unique<ZmGeNurbCurve<To>>(std::move(to));
}

std::unique_ptr<ZmGeCurve2d> FlattenEdgeOn(const ZmGeConicArc<3>& arc) {
  const ZmGeVector3d along = arc.normal().cross(ZmGeVector3d::kZAxis);
  const ZmGePlane plane(arc.center(), along, ZmGeVector3d::kZAxis);
  const auto local = arc.clone();
  local->transformBy(plane.worldToPlane());
  // The ends of the arc are not enough, as it may bulge past them: a half circle of radius 2 with
  // one end straight above the other flattens to a segment of length 2. The box is measured from
  // the centre, along the horizontal direction in the arc's plane.
  const ZmGeBoundBlock3d reach = local->orthoBoundBlock();
  return std::make_unique<ZmGeLineSeg2d>(
      ZmGeFlatten(arc.center() + plane.xAxis() * reach.minPoint.x),
      ZmGeFlatten(arc.center() + plane.xAxis() * reach.maxPoint.x));
}

std::unique_ptr<ZmGeCurve2d> FlattenConic(const ZmGeConicArc<3>& arc) {
  // Seen edge-on, both semi-axes flatten onto one line and the matrix below would be singular.
  if (arc.normal().isPerpendicularTo(ZmGeVector3d::kZAxis)) {
    return FlattenEdgeOn(arc);
  }
  const bool staysRound =
      arc.isKindOf(ZmGeEntityKind::kCircArc3d) && arc.normal().isParallelTo(ZmGeVector3d::kZAxis);
  std::unique_ptr<ZmGeCurve2d> unit;
  if (staysRound) {
    unit = std::make_unique<ZmGeCircArc2d>(ZmGePoint2d::kOrigin, 1, arc.startAng(), arc.sweepAng());
  } else {
    unit = std::make_unique<ZmGeEllipArc2d>(ZmGePoint2d::kOrigin, ZmGeVector2d::kXAxis, 1, 1,
                                            arc.startAng(), arc.sweepAng());
  }
  // The matrix takes the unit arc's x and y axes to the flattened semi-axes, so the start and
  // sweep angles hold unchanged. A circle of radius 2 tilted by 60 degrees about x gets (2, 0) and
  // (0, 1).
  unit->transformBy({ZmGeFlatten(arc.center()), ZmGeFlatten(arc.firstSemiAxis()),
                     ZmGeFlatten(arc.secondSemiAxis())});
  return unit;
}

std::unique_ptr<ZmGeCurve2d> FlattenAnyKind(const ZmGeCurve3d& curve) {
  if (curve.isKindOf(ZmGeEntityKind::kLineSeg3d)) {
    return std::make_unique<ZmGeLineSeg2d>(ZmGeFlatten(curve.startPoint()),
                                           ZmGeFlatten(curve.endPoint()));
  }
  if (const auto* arc = dynamic_cast<const ZmGeConicArc<3>*>(&curve)) {
    return FlattenConic(*arc);
  }
  return WithMovedPoles<2>(curve, [](const ZmGePoint3d& pole) { return ZmGeFlatten(pole); });
}

}  // namespace

std::unique_ptr<ZmGeCurve3d> ZmGeLift(const ZmGeCurve2d& curve) {
  if (curve.isKindOf(ZmGeEntityKind::kLineSeg2d)) {
    return std::make_unique<ZmGeLineSeg3d>(ZmGeLift(curve.startPoint()),
                                           ZmGeLift(curve.endPoint()));
  }
  if (const auto* arc = dynamic_cast<const ZmGeCircArc2d*>(&curve)) {
    return std::make_unique<ZmGeCircArc3d>(ZmGeLift(arc->center()), arc->normal(),
                                           ZmGeLift(arc->refVec()), arc->radius(), arc->startAng(),
                                           arc->sweepAng());
  }
  if (const auto* arc = dynamic_cast<const ZmGeEllipArc2d*>(&curve)) {
    return std::make_unique<ZmGeEllipArc3d>(ZmGeLift(arc->center()), ZmGeLift(arc->majorAxis()),
                                            ZmGeLift(arc->minorAxis()), arc->majorRadius(),
                                            arc->minorRadius(), arc->startAng(), arc->sweepAng());
  }
  return WithMovedPoles<3>(curve, [](const ZmGePoint2d& pole) { return ZmGeLift(pole); });
}

std::unique_ptr<ZmGeCurve2d> ZmGeFlatten(const ZmGeCurve3d& curve) {
  std::unique_ptr<ZmGeCurve2d> flat = FlattenAnyKind(curve);
  return flat->isValid() ? std::move(flat) : nullptr;
}
