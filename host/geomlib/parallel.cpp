/*
 * Offsets curves sideways by a signed distance, singly or as a chain. In a chain each curve is
 * offset on its own first; then neighbours that do not touch are lengthened or cut back to the
 * crossing nearest the gap between them, and where there is none an arc about the original corner
 * fills the gap. Pieces keep the chain's order and carry the index of their source curve. One
 * curve without a parallel, or cut away entirely, empties the whole result.
 */
#include "geomlib/parallel.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "geomlib/circ_arc.h"
#include "geomlib/crossings.h"
#include "geomlib/interpolation.h"
#include "geomlib/line_seg.h"

namespace {

using OwnedCurve = std::unique_ptr<ZmGeCurve2d>;

constexpr int kParallelSamplesPerPiece = 4;
constexpr ZmGeTol kParallelGap(1e-9);

// How many times the distance a straight parallel is drawn out to meet its neighbour.
constexpr double kLongestMitre = 100;

OwnedCurve SampleParallel(const ZmGeCurve2d& curve, double distance) {
  std::vector<double> params = {curve.startParam()};
  for (const ZmGeInterval& piece : curve.gentlePieces()) {
    // Step 0 is left out because the start parameter or the previous piece's end already stands
    // for it; 3 pieces give 1 + 3 * 4 = 13 samples.
    for (int step = 1; step <= kParallelSamplesPerPiece; ++step) {
      params.push_back(piece.at(static_cast<double>(step) / kParallelSamplesPerPiece));
    }
  }

  std::vector<ZmGeFitPoint<2>> points;
  for (const double param : params) {
    const ZmGePoint2d point = curve.pointAt(param) + ZmGeRightOf(curve, param) * distance;
    // On the inner side of a bend tighter than the distance, the offset points run backwards
    // against the curve; such a parallel is refused.
    if (!points.empty() && (point - points.back().position).dot(curve.derivativeAt(param)) <= 0) {
      return nullptr;
    }
    points.push_back({point});
  }

  const bool periodic = points.front().position.isEqualTo(points.back().position, kParallelGap);
  if (periodic) {
    points.pop_back();
  }
  const std::optional<ZmGeNurbCurve2d> spline = ZmGeInterpolate(points, periodic);
  return spline ? spline->clone() : nullptr;
}

OwnedCurve MakeParallel(const ZmGeCurve2d& curve, double distance) {
  OwnedCurve parallel = curve.clone();
  if (curve.isKindOf(ZmGeEntityKind::kLineSeg2d)) {
    parallel->transformBy(ZmGeMatrix2d::translation(ZmGeRightOf(curve, 0) * distance));
  } else if (const auto* arc = dynamic_cast<const ZmGeCircArc2d*>(&curve)) {
    // The right side of an anticlockwise arc is outwards, that of a clockwise one inwards: radius
    // 5 and distance 2 give 7 or 3. Distance 5 inwards leaves 0, so no arc.
    const double radius = arc->radius() + (arc->isClockWise() ? -distance : distance);
    if (!ZmGeIsSize(radius)) {
      return nullptr;
    }
    parallel->transformBy(ZmGeMatrix2d::scaling(radius / arc->radius(), arc->center()));
  } else {
    return SampleParallel(curve, distance);
  }
  return parallel;
}

// As much of a curve as may be used to meet a neighbour.
OwnedCurve DrawnOut(const ZmGeCurve2d& curve, double reach) {
  if (const auto* line = dynamic_cast<const ZmGeLineSeg2d*>(&curve)) {
    const ZmGeVector2d step = line->direction() * reach;
    return std::make_unique<ZmGeLineSeg2d>(line->startPoint() - step, line->endPoint() + step);
  }
  const auto* arc = dynamic_cast<const ZmGeCircArc2d*>(&curve);
  return arc ? std::make_unique<ZmGeCircArc2d>(arc->center(), arc->radius()) : curve.clone();
}

std::optional<ZmGePoint2d> FindMeeting(const ZmGeCurve2d& before, const ZmGeCurve2d& after,
                                       double reach) {
  // Parallels of smoothly joined curves already touch here; collinear lines, once drawn out, would
  // overlap and have no single crossing.
  if (before.endPoint().isEqualTo(after.startPoint(), kParallelGap)) {
    return before.endPoint();
  }
  const ZmGePoint2d gap = before.endPoint().midwayTo(after.startPoint());
  const auto crossings = ZmGeFindCrossings(*DrawnOut(before, reach), *DrawnOut(after, reach));
  const auto nearest = std::ranges::min_element(
      crossings, {}, [&](const ZmGeCrossing& crossing) { return crossing.point.distanceTo(gap); });
  return nearest == crossings.end() ? std::nullopt : std::optional(nearest->point);
}

// The curve between other ends; null when these have passed each other.
OwnedCurve WithEnds(const ZmGeCurve2d& curve, const ZmGePoint2d& start, const ZmGePoint2d& end) {
  OwnedCurve cut = curve.clone();
  // Tested first because a closed curve kept whole starts and ends at one point, which would give
  // an interval of no width below.
  if (start == curve.startPoint() && end == curve.endPoint()) {
    return cut;
  }
  if (const auto* line = dynamic_cast<const ZmGeLineSeg2d*>(&curve)) {
    const bool forwards = ZmGeIsSize((end - start).dot(line->direction()));
    return forwards ? std::make_unique<ZmGeLineSeg2d>(start, end) : nullptr;
  }

  ZmGeInterval piece;
  if (const auto* arc = dynamic_cast<const ZmGeCircArc2d*>(&curve)) {
    // Brings the angle to within half a turn of the arc's own: near 6.2, a direction of 0.1
    // becomes 0.1 + 2 pi, about 6.38, so that the interval does not slip by a turn.
    const auto nearestTurn = [&](const ZmGePoint2d& point, double param) {
      return param + std::remainder(arc->paramInDirection(point - arc->center()) - param, kTwoPi);
    };
    piece = {nearestTurn(start, arc->startAng()), nearestTurn(end, arc->endAng())};
  } else {
    piece = {curve.nearestParam(start), curve.nearestParam(end)};
  }
  if (!ZmGeIsSize(piece.width())) {
    return nullptr;
  }
  cut->trimTo(piece);
  return cut;
}

OwnedCurve RoundCorner(const ZmGePoint2d& corner, const ZmGePoint2d& from, const ZmGePoint2d& to) {
  const ZmGeVector2d first = from - corner;
  const ZmGeVector2d last = to - corner;
  // The cross product gives the sweep its sign, so the arc goes the shorter way: from (0, -1) to
  // (1, 0) about the origin it is +1, a quarter turn anticlockwise.
  return std::make_unique<ZmGeCircArc2d>(corner, first.length(), first.angle(),
                                         std::copysign(first.angleTo(last), first.cross(last)));
}

}  // namespace

OwnedCurve ZmGeParallelTo(const ZmGeCurve2d& curve, double distance) {
  OwnedCurve parallel = MakeParallel(curve, distance);
  return parallel && parallel->isValid() ? std::move(parallel) : nullptr;
}

std::vector<ZmGeParallelPiece> ZmGeParallelTo(const std::vector<OwnedCurve>& chain,
                                              double distance) {
  std::vector<OwnedCurve> parallels;
  for (const OwnedCurve& curve : chain) {
    if (!parallels.emplace_back(ZmGeParallelTo(*curve, distance))) {
      return {};
    }
  }

  // The corner of each curve is the one at its end.
  const std::size_t count = chain.size();
  const bool closed =
      count > 1 && chain.back()->endPoint().isEqualTo(chain.front()->startPoint(), kParallelGap);
  const std::size_t cornerCount = closed ? count : count - 1;
  std::vector<std::optional<ZmGePoint2d>> meetings(count);
  for (std::size_t index = 0; index < cornerCount; ++index) {
    // Between two lines that turn by an angle t, each must run on by distance * tan(t / 2), so the
    // limit of 100 is passed only above about 178.9 degrees; such a corner gets an arc instead.
    meetings[index] = FindMeeting(*parallels[index], *parallels[(index + 1) % count],
                                  kLongestMitre * std::abs(distance));
  }

  std::vector<ZmGeParallelPiece> pieces;
  for (std::size_t index = 0; index < count; ++index) {
    const ZmGeCurve2d& parallel = *parallels[index];
    // For the first curve this wraps round to the last entry, which stays empty in an open chain,
    // so the chain keeps its own start.
    const ZmGePoint2d start = meetings[(index + count - 1) % count].value_or(parallel.startPoint());
    pieces.push_back(
        {WithEnds(parallel, start, meetings[index].value_or(parallel.endPoint())), index});
    if (!pieces.back().shape) {
      return {};
    }
    if (index < cornerCount && !meetings[index]) {
      const ZmGePoint2d next = parallels[(index + 1) % count]->startPoint();
      pieces.push_back({RoundCorner(chain[index]->endPoint(), parallel.endPoint(), next), index});
    }
  }
  return pieces;
}
