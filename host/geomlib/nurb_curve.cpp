/*
 * Evaluates and edits B-spline curves, plain or rational, held as a degree, poles, knots and
 * optional weights. Points and derivatives both come from one blending of the poles around the
 * knot span in which the parameter lies. Inserting a knot blends poles in the same weighted form
 * without changing the shape, and trimming builds on it: knots are inserted at both cuts until the
 * curve passes through a pole there, and the rest is cut away. The edits must keep the knot count
 * equal to the pole count plus the order.
 */
#include "geomlib/nurb_curve.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "numerics.h"

namespace {

constexpr int kGentlePiecesPerBend = 4;
// The order is the degree plus one, so degrees up to 15 fit.
constexpr int kInlineOrder = 16;

// A pole in homogeneous coordinates, where rational curves blend like plain ones.
template <int N>
struct WeightedPole {
  // The position multiplied by the weight; point() divides the weight out again.
  ZmGeVector<N> scaled;
  double weight = 1;

  ZmGePoint<N> point() const { return ZmGePoint<N>() + scaled / weight; }
  WeightedPole towards(const WeightedPole& other, double fraction) const {
    return {scaled * (1 - fraction) + other.scaled * fraction,
            std::lerp(weight, other.weight, fraction)};
  }
};

template <int N>
WeightedPole<N> PoleAt(const ZmGeNurbDefinition<N>& data, int index) {
  const double weight = data.weights.empty() ? 1 : data.weights[index];
  return {data.poles[index].fromOrigin() * weight, weight};
}

// The index of the knot that begins the span, never an empty one, in which a parameter lies.
template <int N>
int SpanOf(const ZmGeNurbDefinition<N>& data, double param) {
  // With degree 2, four poles and knots 0 0 0 0.5 1 1 1, the search covers indices 2 to 4: 0.5
  // gives span 3, and so does 1, because the end of the curve belongs to the last span that has a
  // width. A parameter below the range gives span 2.
  const auto first = data.knots.begin() + data.degree;
  const auto last = data.knots.begin() + std::ssize(data.poles);
  const auto next = param < *last ? std::upper_bound(first, last, std::max(param, *first))
                                  : std::lower_bound(first, last, *last);
  return static_cast<int>(next - data.knots.begin()) - 1;
}

double FractionOf(double param, double lower, double upper) {
  return (param - lower) / (upper - lower);
}

template <int N>
struct Evaluation {
  ZmGePoint<N> point;
  ZmGeVector<N> derivative;
};

// De Boor's scheme. The two poles that are blended last lie along the tangent.
template <int N>
Evaluation<N> Evaluate(const ZmGeNurbDefinition<N>& data, double param) {
  const int span = SpanOf(data, param);
  // Profiles evaluate curves by the hundred thousand, so the usual degrees need no heap.
  std::array<WeightedPole<N>, kInlineOrder> inlinePoles;
  std::vector<WeightedPole<N>> morePoles;
  WeightedPole<N>* poles = inlinePoles.data();
  if (data.degree >= kInlineOrder) {
    morePoles.resize(data.degree + 1);
    poles = morePoles.data();
  }
  for (int index = 0; index <= data.degree; ++index) {
    poles[index] = PoleAt(data, span - data.degree + index);
  }
  // Stops with two poles left, since the derivative needs them apart. Blending in place works
  // upward because poles[index + 1] still holds the previous round's value.
  for (int count = data.degree; count > 1; --count) {
    for (int index = 0; index < count; ++index) {
      const int upperKnot = span + 1 + index;
      // The lower knot is at or before the span's beginning and the upper one at or after its end,
      // so the divisor is at least the width of the span.
      const double fraction =
          FractionOf(param, data.knots[upperKnot - count], data.knots[upperKnot]);
      poles[index] = poles[index].towards(poles[index + 1], fraction);
    }
  }
  const ZmGeInterval knots{data.knots[span], data.knots[span + 1]};
  const WeightedPole<N> blend =
      poles[0].towards(poles[1], FractionOf(param, knots.lower, knots.upper));
  // The weights' part in the derivative, which is 1 for a plain curve. Degree 1 with poles 4 apart
  // over knots 0 to 2 then has speed 4 * 1 / 2 = 2.
  const double pull = poles[0].weight * poles[1].weight / (blend.weight * blend.weight);
  return {blend.point(),
          (poles[1].point() - poles[0].point()) * (pull * data.degree / knots.width())};
}

template <class Item>
void KeepOnly(std::vector<Item>& items, std::ptrdiff_t first, std::ptrdiff_t end) {
  // The tail goes first, since erasing the head would shift the items that `end` counts.
  items.erase(items.begin() + end, items.end());
  items.erase(items.begin(), items.begin() + first);
}

}  // namespace

template <int N>
ZmGeNurbCurve<N> ZmGeNurbCurve<N>::onControlPolygon(int degree, std::vector<Point> poles) {
  const int poleCount = static_cast<int>(poles.size());
  degree = std::min(degree, poleCount - 1);
  const int spanCount = poleCount - degree;
  std::vector<double> knots;
  // Clamping repeats each end knot degree + 1 times, so the curve starts and ends on its outer
  // poles. Five poles of degree 3 have 2 spans and the knots 0 0 0 0 0.5 1 1 1 1.
  for (int index = -degree; index <= poleCount; ++index) {
    knots.push_back(std::clamp(1.0 * index / spanCount, 0.0, 1.0));
  }
  return ZmGeNurbCurve({degree, std::move(poles), std::move(knots), {}});
}

template <int N>
std::vector<double> ZmGeNurbCurve<N>::distinctKnots() const {
  std::vector<double> knots;
  std::unique_copy(data_.knots.begin() + data_.degree, data_.knots.end() - data_.degree,
                   std::back_inserter(knots));
  return knots;
}

template <int N>
void ZmGeNurbCurve<N>::insertKnot(double param) {
  param = getInterval().clamp(param);
  // New poles are blends of the old ones, so those are kept while data_ is rewritten.
  const ZmGeNurbDefinition<N> old = data_;
  const int span = SpanOf(old, param);
  data_.knots.insert(data_.knots.begin() + span + 1, param);
  data_.poles.insert(data_.poles.begin() + span, old.poles[span]);
  if (isRational()) {
    data_.weights.insert(data_.weights.begin() + span, old.weights[span]);
  }
  // As many poles as the degree are rewritten. For degree 1 with knots 0 0 1 1 and poles at x = 0
  // and x = 4, inserting 0.25 puts a pole at x = 1.
  for (int index = span - old.degree + 1; index <= span; ++index) {
    const double fraction = FractionOf(param, old.knots[index], old.knots[index + old.degree]);
    const WeightedPole<N> pole = PoleAt(old, index - 1).towards(PoleAt(old, index), fraction);
    data_.poles[index] = pole.point();
    if (isRational()) {
      data_.weights[index] = pole.weight;
    }
  }
}

template <int N>
ZmGeEntityKind ZmGeNurbCurve<N>::type() const {
  return N == 2 ? ZmGeEntityKind::kNurbCurve2d : ZmGeEntityKind::kNurbCurve3d;
}

template <int N>
bool ZmGeNurbCurve<N>::isValid() const {
  const auto isFinite = [](double knot) { return std::isfinite(knot); };
  const auto isElsewhere = [&](const Point& pole) { return pole != data_.poles.front(); };
  // The curve keeps within its poles' hull, so poles whose polygon has no finite length span
  // more than can be held, and so may the curve's length.
  double reach = 0;
  for (std::size_t index = 1; index < data_.poles.size(); ++index) {
    reach += data_.poles[index - 1].distanceTo(data_.poles[index]);
  }
  // The counts are judged first, since getInterval() indexes the knots by them, and && stops
  // before that call when they disagree.
  const bool countsAgree = data_.degree >= 1 && numPoles() > data_.degree &&
                           numKnots() == numPoles() + order() &&
                           (!isRational() || data_.weights.size() == data_.poles.size());
  return countsAgree && std::ranges::all_of(data_.knots, isFinite) &&
         std::ranges::is_sorted(data_.knots) && ZmGeIsSize(getInterval().width()) &&
         std::ranges::all_of(data_.weights, ZmGeIsSize) &&
         std::ranges::all_of(data_.poles, &Point::isFinite) && std::isfinite(reach) &&
         std::ranges::any_of(data_.poles, isElsewhere);
}

template <int N>
void ZmGeNurbCurve<N>::transformBy(const ZmGeMatrix<N>& matrix) {
  for (Point& pole : data_.poles) {
    pole.transformBy(matrix);
  }
}

template <int N>
ZmGeInterval ZmGeNurbCurve<N>::getInterval() const {
  return {data_.knots[data_.degree], data_.knots[data_.poles.size()]};
}

template <int N>
ZmGePoint<N> ZmGeNurbCurve<N>::pointAt(double param) const {
  return Evaluate(data_, param).point;
}

template <int N>
ZmGeVector<N> ZmGeNurbCurve<N>::derivativeAt(double param) const {
  return Evaluate(data_, param).derivative;
}

template <int N>
std::vector<ZmGeInterval> ZmGeNurbCurve<N>::gentlePieces() const {
  // A cubic gets 8 pieces per span and degree 1 just one. Pieces do not cross a knot, so a corner
  // there falls on the end of a piece, where the searches over pieces allow for it.
  const int piecesPerSpan = std::max(1, kGentlePiecesPerBend * (data_.degree - 1));
  const std::vector<double> knots = distinctKnots();
  std::vector<ZmGeInterval> pieces;
  for (std::size_t index = 1; index < knots.size(); ++index) {
    AppendEqualPieces({knots[index - 1], knots[index]}, piecesPerSpan, pieces);
  }
  return pieces;
}

template <int N>
std::unique_ptr<ZmGeCurve<N>> ZmGeNurbCurve<N>::clone() const {
  return std::make_unique<ZmGeNurbCurve>(*this);
}

template <int N>
void ZmGeNurbCurve<N>::reverseParam() {
  const ZmGeInterval interval = getInterval();
  for (double& knot : data_.knots) {
    // Mirrored knots come out in descending order, hence the reversal below: over 0 to 1, a knot
    // at 0.25 becomes 0.75.
    knot = interval.lower + (interval.upper - knot);
  }
  std::ranges::reverse(data_.knots);
  std::ranges::reverse(data_.poles);
  std::ranges::reverse(data_.weights);
}

template <int N>
void ZmGeNurbCurve<N>::trimTo(const ZmGeInterval& piece) {
  // Clamping has to come before the loop: insertKnot clamps too, so the count for an end outside
  // the interval would not grow and the loop would not finish.
  const ZmGeInterval kept{getInterval().clamp(piece.lower), getInterval().clamp(piece.upper)};
  // The curve passes through a pole where a knot is repeated as often as the degree.
  for (const double end : {kept.lower, kept.upper}) {
    while (std::ranges::count(data_.knots, end) < data_.degree) {
      insertKnot(end);
    }
  }
  const auto firstPole = SpanOf(data_, kept.lower) - data_.degree;
  const auto poleEnd = std::ranges::lower_bound(data_.knots, kept.upper) - data_.knots.begin();
  KeepOnly(data_.poles, firstPole, poleEnd);
  if (isRational()) {
    KeepOnly(data_.weights, firstPole, poleEnd);
  }
  KeepOnly(data_.knots, firstPole, poleEnd + order());
  // The outermost knots can come from beyond the cut. With degree 1 and knots 0 0 0.25 1 1 trimmed
  // to 0.25 and 1, poles 1 and 2 and knots 0 0.25 1 1 remain, and the first knot becomes 0.25.
  data_.knots.front() = kept.lower;
  data_.knots.back() = kept.upper;
  data_.periodic = false;
}

template <int N>
bool ZmGeNurbCurve<N>::isSameAs(const ZmGeCurve<N>& other) const {
  const auto* same = other.type() == type() ? static_cast<const ZmGeNurbCurve*>(&other) : nullptr;
  if (!same) {
    return false;
  }
  const ZmGeNurbDefinition<N>& theirs = same->data_;
  // Lengths count too, so an empty list of weights differs from a list of ones.
  const auto sameNumbers = [](const auto& first, const auto& second) {
    return std::ranges::equal(first, second, [](const auto& one, const auto& another) {
      return ZmGeIsSame(one, another);
    });
  };
  return data_.degree == theirs.degree && data_.periodic == theirs.periodic &&
         sameNumbers(data_.poles, theirs.poles) && sameNumbers(data_.knots, theirs.knots) &&
         sameNumbers(data_.weights, theirs.weights);
}

template class ZmGeNurbCurve<2>;
template class ZmGeNurbCurve<3>;
