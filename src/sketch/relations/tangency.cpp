/*
 * Moves rough hints onto the rims of arcs, so that a tangent distance has exact points to measure
 * from. The entry point sorts the pair by type; each helper then finds the axis along which the
 * distance runs and picks the end of the diameter nearer the hint.
 */
#include "sketch/relations/tangency.h"

namespace {

// Of the two ends of the diameter along `axis`, the one on the side of the hint; `axis` itself
// decides for a hint that is on neither.
ZmGePoint2d RimPointTowards(const ZmGeCircArc2d& arc, const ZmGeVector2d& axis,
                            const ZmGePoint2d& hint) {
  const ZmGeVector2d spoke = axis.normalized() * arc.radius();
  // With centre (0, 0), radius 2, axis (1, 0) and hint (-5, 1), the product is -10 and the result
  // is (-2, 0).
  return spoke.dot(hint - arc.center()) < 0 ? arc.center() - spoke : arc.center() + spoke;
}

ZmGePoint2d TangencyBesideLine(const ZmGeCircArc2d& arc, const ZmGeLine2d& line,
                               const ZmGePoint2d& hint) {
  const ZmGeVector2d fromLine = arc.center() - line.nearestPoint(arc.center());
  // A line through the centre leaves no offset to follow, so its perpendicular serves.
  const ZmGeVector2d axis = fromLine.isDirection() ? fromLine : line.direction().perpendicular();
  return RimPointTowards(arc, axis, hint);
}

std::array<ZmGePoint2d, 2> TangenciesOfArcs(const ZmGeCircArc2d& first, const ZmGeCircArc2d& second,
                                            const std::array<ZmGePoint2d, 2>& hints) {
  if (first.center() == second.center()) {
    // Concentric arcs have no line of centres, so the first hint alone sets one ray for both.
    const ZmGeVector2d ray = hints[0] - first.center();
    return {RimPointTowards(first, ray, hints[0]), RimPointTowards(second, ray, hints[0])};
  }
  const ZmGeVector2d across = second.center() - first.center();
  // The opposite signs make undecided hints fall on the sides that face each other.
  return {RimPointTowards(first, across, hints[0]), RimPointTowards(second, -across, hints[1])};
}

}  // namespace

HRESULT KxComputeTangencyPoints(const RDxIGeometry2& first, const RDxIGeometry2& second,
                                std::array<ZmGePoint2d, 2>& points) {
  const RDxIArc2 firstArc(first);
  const RDxIArc2 secondArc(second);
  const RDxILine2 firstLine(first);
  const RDxILine2 secondLine(second);
  if (firstLine && secondArc) {
    points[1] = TangencyBesideLine(secondArc.GetArc(), firstLine.GetLine(), points[1]);
  } else if (firstArc && secondLine) {
    points[0] = TangencyBesideLine(firstArc.GetArc(), secondLine.GetLine(), points[0]);
  } else if (firstArc && secondArc) {
    points = TangenciesOfArcs(firstArc.GetArc(), secondArc.GetArc(), points);
  } else {
    return E_FAIL;
  }
  return S_OK;
}
