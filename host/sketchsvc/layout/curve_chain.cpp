/*
 * Strings curves together end to end, starting from one curve and drawing on a list of candidates.
 * Growth happens only at the back of the chain: a reversal brings the other end there, and a
 * second one restores the direction of the first curve. Entry i of curves_ and entry i of shapes_
 * belong together, so both lists must change in step.
 */
#include "curve_chain.h"

#include <algorithm>
#include <utility>

namespace {

constexpr ZmGeTol kChainGap(1e-9);

}  // namespace

KxCurveChain::KxCurveChain(const RDxICurve2& first) : curves_{first} {
  shapes_.push_back(first.AllocZmGeCurve2d());
}

void KxCurveChain::Grow(std::vector<RDxICurve2>& candidates) {
  for (int end = 0; end < 2; ++end) {
    while (GrowAtEnd(candidates)) {
    }
    Reverse();
  }
}

bool KxCurveChain::GrowAtEnd(std::vector<RDxICurve2>& candidates) {
  const ZmGePoint2d end = shapes_.back()->endPoint();
  const auto continues = [&](const RDxICurve2& curve) {
    return curve.IsBounded() && (end.isEqualTo(curve.GetStartPosition(), kChainGap) ||
                                 end.isEqualTo(curve.GetEndPosition(), kChainGap));
  };
  // Stops once the chain has closed, which a full circle is from the start, or when the end has no
  // follower or several. At a fork with two candidates neither is taken.
  if (end.isEqualTo(shapes_.front()->startPoint(), kChainGap) ||
      std::ranges::count_if(candidates, continues) != 1) {
    return false;
  }

  const auto next = std::ranges::find_if(candidates, continues);
  std::unique_ptr<ZmGeCurve2d> shape = next->AllocZmGeCurve2d();
  // A candidate may touch the chain with either end. Its shape is turned where needed, so that
  // each shape starts where the previous one ends.
  if (!end.isEqualTo(shape->startPoint(), kChainGap)) {
    shape->reverseParam();
  }
  shapes_.push_back(std::move(shape));
  curves_.push_back(*next);
  candidates.erase(next);
  return true;
}

void KxCurveChain::Reverse() {
  std::ranges::reverse(curves_);
  std::ranges::reverse(shapes_);
  for (const std::unique_ptr<ZmGeCurve2d>& shape : shapes_) {
    shape->reverseParam();
  }
}
