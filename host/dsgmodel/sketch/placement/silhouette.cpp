/*
 * Finds the outline of a round face as seen along a direction. RDxAllocSilhouette carries the view
 * and the near point into the space of the face, lets AllocOutline choose by the kind of surface,
 * and carries the result back. A sphere gives a circle, while a cylinder or cone gives a line that
 * AllocRuling spans between two circular edges.
 */
#include "silhouette.h"

#include <vector>

#include "geomlib/circ_arc.h"
#include "geomlib/line_seg.h"
#include "geomlibx/surfaces.h"

namespace {

constexpr double kOnEdgeGap = 1e-8;

// The straight line of the face that lies towards `side` from its axis.
std::unique_ptr<ZmGeCurve3d> AllocRuling(const MIxFACE& face, const ZmGeVector3d& side) {
  // `side` must have unit length. With radius 5, rims at heights 0 and 10 and a side along X, the
  // ends are (5, 0, 0) and (5, 0, 10).
  std::vector<ZmGePoint3d> ends;
  for (const MIxEDGE& edge : face.Related<MIxEDGE>()) {
    if (const auto* rim = dynamic_cast<const ZmGeCircArc3d*>(edge.Curve())) {
      const ZmGePoint3d end = rim->center() + side * rim->radius();
      // A rim may be only an arc that does not reach this side, so the point must really lie on
      // the edge.
      if (rim->distanceTo(end) <= kOnEdgeGap) {
        ends.push_back(end);
      }
    }
  }
  // One end spans no line, and more than two leave the choice open.
  return ends.size() == 2 ? std::make_unique<ZmGeLineSeg3d>(ends.front(), ends.back()) : nullptr;
}

std::unique_ptr<ZmGeCurve3d> AllocOutline(const MIxFACE& face, const ZmGeVector3d& view,
                                          const ZmGePoint3d& nearPoint) {
  const ZmGeRoundSurface* surface = face.RoundSurface();
  if (!surface) {
    return nullptr;
  }
  if (const auto* sphere = dynamic_cast<const ZmGeSphere*>(surface)) {
    // A sphere with edges is only part of a sphere, whose outline need not be a full circle.
    return face.Related<MIxEDGE>().empty()
               ? std::make_unique<ZmGeCircArc3d>(sphere->center(), view, sphere->radius())
               : nullptr;
  }

  const ZmGeLine3d& axis = surface->axis();
  // Any view of a cylinder that is not along its axis touches it square to both axis and view. For
  // a cone that holds only when the view is square to the axis.
  const bool ruled =
      surface->isKindOf(ZmGeEntityKind::kCylinder)
          ? !view.isParallelTo(axis.direction())
          : surface->isKindOf(ZmGeEntityKind::kCone) && view.isPerpendicularTo(axis.direction());
  const ZmGeVector3d side = axis.direction().cross(view).normalized();
  // The outline has two sides, and the near point picks one by its sign along `side`; a point
  // level with the axis keeps the first.
  return ruled ? AllocRuling(face, side.dot(nearPoint - axis.pointOnLine()) < 0 ? -side : side)
               : nullptr;
}

}  // namespace

std::unique_ptr<ZmGeCurve3d> RDxAllocSilhouette(const RDxSketchSource& face,
                                                const ZmGeVector3d& view,
                                                const ZmGePoint3d& nearPoint) {
  const std::optional<ZmGeMatrix3d> placement = face.GetTransform();
  if (!placement) {
    return nullptr;
  }
  const ZmGeMatrix3d toFace = placement->inverse();
  auto outline = AllocOutline(MIxFACE(face.GetEntity()), toFace * view, toFace * nearPoint);
  if (outline) {
    outline->transformBy(*placement);
  }
  return outline;
}
