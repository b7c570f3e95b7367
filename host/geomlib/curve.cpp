/*
 * Measures curves through their points, derivatives and gentle pieces alone. The nearest point and
 * the bounding box share one search, which lists piece ends and sign changes of a slope as
 * candidates and leaves the choice to the caller. Lengths come from quadrature refined by halving,
 * and the parameter at a length is found by walking the pieces and bisecting in the one where the
 * distance runs out.
 */
#include "geomlib/curve.h"

#include "numerics.h"

namespace {

constexpr double kRelativeLengthError = 1e-13;
constexpr int kMostLengthRefinements = 12;

template <int N>
double RefinedLength(const ZmGeCurve<N>& curve, const ZmGeInterval& piece, int refinements = 0) {
  const auto speed = [&](double param) { return curve.derivativeAt(param).length(); };
  const ZmGeInterval first{piece.lower, piece.middle()};
  const ZmGeInterval second{piece.middle(), piece.upper};
  const double length = Integrate(first, speed) + Integrate(second, speed);
  const bool rough = std::abs(length - Integrate(piece, speed)) > kRelativeLengthError * length;
  // A zero or NaN length makes `rough` false, so the recursion ends there; otherwise the limit
  // allows 12 levels of halving.
  if (!rough || refinements == kMostLengthRefinements) {
    return length;
  }
  return RefinedLength(curve, first, refinements + 1) +
         RefinedLength(curve, second, refinements + 1);
}

// The parameters among which a measure of the curve is least and greatest, given its slope.
template <int N, class Slope>
std::vector<double> CandidatesForExtremes(const ZmGeCurve<N>& curve, Slope slope) {
  std::vector<double> params{curve.startParam()};
  for (const ZmGeInterval& piece : curve.gentlePieces()) {
    // At a corner the slope belongs to the next piece, so look just short of the end.
    const ZmGeInterval inside{piece.lower, std::nextafter(piece.upper, piece.lower)};
    // One sign change is looked for in each piece, so a piece has to be gentle enough not to hold
    // two.
    if ((slope(inside.lower) < 0) != (slope(inside.upper) < 0)) {
      params.push_back(FindSignChange(inside, slope));
    }
    params.push_back(piece.upper);
  }
  return params;
}

}  // namespace

template <int N>
double ZmGeCurve<N>::nearestParam(const Point& point) const {
  // Half the slope of the squared distance: negative while the curve approaches the point,
  // positive while it moves away.
  const auto recession = [&](double param) {
    return (pointAt(param) - point).dot(derivativeAt(param));
  };
  const auto distance = [&](double param) { return point.distanceTo(pointAt(param)); };
  // Among equal distances the earliest parameter wins.
  return std::ranges::min(CandidatesForExtremes(*this, recession), {}, distance);
}

template <int N>
double ZmGeCurve<N>::length(const ZmGeInterval& piece) const {
  double sum = 0;
  for (const ZmGeInterval& gentle : gentlePieces()) {
    // A gentle piece outside the requested range is clamped to zero width and skipped.
    const ZmGeInterval shared{gentle.clamp(piece.lower), gentle.clamp(piece.upper)};
    if (shared.width() > 0) {
      sum += RefinedLength(*this, shared);
    }
  }
  return sum;
}

template <int N>
double ZmGeCurve<N>::paramAtLength(double distance) const {
  if (distance <= 0) {
    return startParam();
  }
  for (const ZmGeInterval& piece : gentlePieces()) {
    const auto overshoot = [&](double param) { return length({piece.lower, param}) - distance; };
    const double beyond = overshoot(piece.upper);
    if (beyond >= 0) {
      return FindSignChange(piece, overshoot);
    }
    // What is left to walk: with pieces 3 and 4 long and a distance of 5, the first gives 3 - 5 =
    // -2, and 2 is then sought in the second.
    distance = -beyond;
  }
  return endParam();
}

template <int N>
ZmGeBoundBlock<N> ZmGeCurve<N>::orthoBoundBlock() const {
  ZmGeBoundBlock<N> block;
  for (int axis = 0; axis < N; ++axis) {
    const auto advance = [&](double param) { return derivativeAt(param)[axis]; };
    for (const double param : CandidatesForExtremes(*this, advance)) {
      block.add(pointAt(param));
    }
  }
  return block;
}

template <int N>
std::vector<ZmGePoint<N>> ZmGeCurve<N>::samplePoints(int stepCount) const {
  // Four steps make five points; a count of zero or less leaves just the start.
  std::vector<Point> points{startPoint()};
  for (int step = 1; step <= stepCount; ++step) {
    points.push_back(pointAt(getInterval().at(1.0 * step / stepCount)));
  }
  return points;
}

template class ZmGeCurve<2>;
template class ZmGeCurve<3>;
