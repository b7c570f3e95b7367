/*
 * Finds the points that two plane curves share, to within a tolerance. The ends of both curves are
 * tried first; then the curves are cut into gentle pieces, and pairs of pieces whose boxes overlap
 * are searched by Newton's method. Accepted points go into one list, against which later
 * candidates are checked, so the order of the passes affects what is kept. The result is sorted
 * along the first curve.
 */
#include "geomlib/crossings.h"

#include <algorithm>

#include "geomlib/line_seg.h"
#include "numerics.h"

namespace {

// A gentle piece of a curve, with a box that is sure to hold it.
struct Piece {
  ZmGeInterval params;
  ZmGeLineSeg2d chord;
  ZmGeBoundBlock2d box;
};

std::vector<Piece> PiecesOf(const ZmGeCurve2d& curve, double margin) {
  std::vector<Piece> pieces;
  for (const ZmGeInterval& params : curve.gentlePieces()) {
    const ZmGeLineSeg2d chord(curve.pointAt(params.lower), curve.pointAt(params.upper));
    const double reach = params.width() / 2;
    ZmGeBoundBlock2d box;
    // Half a width along the tangent from either end reaches the control point of a parabola: for
    // (t, t * t) over 0 to 1 both tips are (0.5, 0). The box then holds the whole control
    // triangle.
    box.add(chord.startPoint()).add(chord.startPoint() + curve.derivativeAt(params.lower) * reach);
    box.add(chord.endPoint()).add(chord.endPoint() - curve.derivativeAt(params.upper) * reach);
    pieces.push_back({params, chord, box.add(curve.pointAt(params.middle())).swell(margin)});
  }
  return pieces;
}

// Gathers the points that two curves share.
class CrossingFinder {
 public:
  CrossingFinder(const ZmGeCurve2d& first, const ZmGeCurve2d& second, double tolerance)
      : first_(first), second_(second), tolerance_(tolerance) {}

  std::vector<ZmGeCrossing> Find() {
    AddEnds();
    const std::vector<Piece> secondPieces = PiecesOf(second_, tolerance_);
    for (const Piece& firstPiece : PiecesOf(first_, tolerance_)) {
      for (const Piece& secondPiece : secondPieces) {
        if (firstPiece.box.overlaps(secondPiece.box)) {
          AddBetween(firstPiece, secondPiece);
        }
      }
    }
    std::ranges::sort(found_, {}, &ZmGeCrossing::firstParam);
    return std::move(found_);
  }

 private:
  void AddEnds() {
    for (const double param : {first_.startParam(), first_.endParam()}) {
      const ZmGePoint2d end = first_.pointAt(param);
      AddEnd({end, param, second_.nearestParam(end)});
    }
    for (const double param : {second_.startParam(), second_.endParam()}) {
      const ZmGePoint2d end = second_.pointAt(param);
      AddEnd({end, first_.nearestParam(end), param});
    }
  }

  // Unlike AddBetween, this does not ask whether the point continues a known contact, so both ends
  // of a shared stretch are reported: segments along x from 0 to 2 and from 1 to 3 yield x = 2 and
  // x = 1.
  void AddEnd(const ZmGeCrossing& end) {
    if (GapAt(end) <= tolerance_ && !IsKnownPoint(end.point)) {
      found_.push_back(end);
    }
  }

  // Two gentle pieces cross at most twice, and a search from each end finds the nearer crossing.
  void AddBetween(const Piece& firstPiece, const Piece& secondPiece) {
    for (const double param : {firstPiece.params.lower, firstPiece.params.upper}) {
      const ZmGePoint2d point = first_.pointAt(param);
      // The nearest point on the chord gives a fraction from 0 to 1, which is carried over to the
      // piece's parameters as a first guess.
      const ZmGeCrossing crossing =
          Refine({point, param, secondPiece.params.at(secondPiece.chord.nearestParam(point))});
      if (GapAt(crossing) <= tolerance_ && !IsKnownPoint(crossing.point) &&
          !ContinuesKnownContact(crossing)) {
        found_.push_back(crossing);
      }
    }
  }

  // Newton's method. Where the curves only touch it jitters, so the best step is kept.
  ZmGeCrossing Refine(ZmGeCrossing guess) const {
    ZmGeCrossing best = guess;
    for (int step = 0; step < kMostHalvings; ++step) {
      const ZmGeCrossing next = NewtonStep(guess);
      if (next.firstParam == guess.firstParam && next.secondParam == guess.secondParam) {
        break;
      }
      guess = next;
      best = GapAt(guess) < GapAt(best) ? guess : best;
    }
    return best;
  }

  ZmGeCrossing NewtonStep(const ZmGeCrossing& guess) const {
    const ZmGeVector2d firstWay = first_.derivativeAt(guess.firstParam);
    const ZmGeVector2d secondWay = second_.derivativeAt(guess.secondParam);
    const double spread = firstWay.cross(secondWay);
    // Parallel or vanishing tangents give no usable step. The unchanged guess tells Refine to
    // stop.
    if (!std::isnormal(spread)) {
      return guess;
    }
    // Solves for where the two tangent lines meet, which needs guess.point to lie on the first
    // curve. For a segment from (0, 0) to (2, 0) at 0 and one from (1, -1) to (1, 1) at 1, the gap
    // is (1, 1) and the spread 4, so both parameters become 0.5.
    const ZmGeVector2d gap = second_.pointAt(guess.secondParam) - guess.point;
    const double param =
        first_.getInterval().clamp(guess.firstParam + gap.cross(secondWay) / spread);
    return {first_.pointAt(param), param,
            second_.getInterval().clamp(guess.secondParam + gap.cross(firstWay) / spread)};
  }

  double GapAt(const ZmGeCrossing& crossing) const {
    return first_.pointAt(crossing.firstParam).distanceTo(second_.pointAt(crossing.secondParam));
  }

  // Only positions are compared, so a place that a curve passes twice is reported once.
  bool IsKnownPoint(const ZmGePoint2d& point) const {
    return std::ranges::any_of(found_, [&](const ZmGeCrossing& known) {
      return known.point.distanceTo(point) <= tolerance_;
    });
  }

  // Curves that touch, or share a stretch, stay together all the way from a point already found.
  bool ContinuesKnownContact(const ZmGeCrossing& crossing) const {
    return std::ranges::any_of(found_, [&](const ZmGeCrossing& known) {
      return StayTogether({known.firstParam, crossing.firstParam}) ||
             StayTogether({AcrossSeam(known.firstParam), crossing.firstParam});
    });
  }

  double AcrossSeam(double param) const {
    // When the start of a closed curve is a known point, AddEnds drops its end as the same point,
    // so a contact that runs back from the end has to be measured from there.
    return param == first_.startParam() && first_.isClosed() ? first_.endParam() : param;
  }

  bool StayTogether(const ZmGeInterval& firstParams) const {
    // Uneven, so that evenly spaced crossings do not pass for a shared stretch.
    constexpr std::array kProbes{0.21, 0.53, 0.87};
    return std::ranges::all_of(kProbes, [&](double fraction) {
      return second_.distanceTo(first_.pointAt(firstParams.at(fraction))) <= tolerance_;
    });
  }

  const ZmGeCurve2d& first_;
  const ZmGeCurve2d& second_;
  const double tolerance_;
  std::vector<ZmGeCrossing> found_;
};

}  // namespace

std::vector<ZmGeCrossing> ZmGeFindCrossings(const ZmGeCurve2d& first, const ZmGeCurve2d& second,
                                            const ZmGeTol& tolerance) {
  return CrossingFinder(first, second, tolerance.equalPoint()).Find();
}
